/*
 * Fills the system switches from remote config, either one key at a time through the readers in
 * RemoteConfigProperties or together through ApplyJson. Readers return false and leave the member
 * alone when a value does not fit. Update then passes the result on to analytics and listeners.
 */
#include "data/settings/systems/SystemSettings.h"

#include <optional>

#include "analytics/AnalyticsController.h"
#include "engine/Text.h"

namespace Corvane::Models::Data::Settings::Systems {

namespace {

// A plain copy of the members for the JSON field table, so that parsing does not write to the live
// object.
struct Fields {
  bool IsCheatPanelEnabled = false;
  std::string Keywords;
};
KILN_FIELDS(Fields, IsCheatPanelEnabled, Keywords)

// The runtime's boolean text: "true" or "false" in any letter case, blanks around.
std::optional<bool> ParseBool(std::string_view text) {
  std::string word = kiln::Text::ToLower(kiln::Text::Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

}  // namespace

void SystemSettings::Update() {
  // Runs first, so that analytics and the OnUpdate listeners see the new values.
  BaseRemoteConfigSettings::Update();
  Corvane::Modules::Analytics::AnalyticsController::Instance()->SetIsTestUserProperty(IsCheatPanelEnabled);
  OnUpdate.Raise();
}

std::vector<Base::RemoteConfigProperty> SystemSettings::RemoteConfigProperties() {
  // The readers capture this, so the returned properties must not outlive the settings object.
  Base::RemoteConfigProperty cheatPanel{
      Base::RemoteConfigSetting{kCheatPanelEnabledKey, false, ""},
      [this](std::string_view json) {
        auto value = kiln::ParseJson(json);
        if (!value.is_boolean()) return false;
        IsCheatPanelEnabled = value.get<bool>();
        return true;
      },
      [this](std::string_view text) {
        // " True " is accepted; "1" is not and leaves the switch as it was.
        auto value = ParseBool(text);
        if (!value) return false;
        IsCheatPanelEnabled = *value;
        return true;
      }};
  Base::RemoteConfigProperty keywords{
      Base::RemoteConfigSetting{kKeywordsKey, false, ""},
      [this](std::string_view json) {
        auto value = kiln::ParseJson(json);
        if (!value.is_string()) return false;
        Keywords = value.get<std::string>();
        return true;
      },
      [this](std::string_view text) {
        // Takes the text unparsed, so an empty one clears Keywords.
        Keywords = std::string(text);
        return true;
      }};
  return {std::move(cheatPanel), std::move(keywords)};
}

bool SystemSettings::ApplyJson(std::string_view json) {
  // Starts from the present values, so members the JSON does not name survive the copy back.
  Fields fields{IsCheatPanelEnabled, Keywords};
  if (!kiln::JsonUtility::FromJsonOverwrite(json, fields)) return false;
  IsCheatPanelEnabled = fields.IsCheatPanelEnabled;
  Keywords = std::move(fields.Keywords);
  return true;
}

}  // namespace Corvane::Models::Data::Settings::Systems
