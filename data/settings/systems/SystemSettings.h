#pragma once
// System switches, each a remote-config key of its own: whether the cheat panel is
// offered and the segment keywords.
#include <string>
#include <string_view>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/Event.h"

namespace Corvane::Models::Data::Settings::Systems {

class SystemSettings : public Base::BaseRemoteConfigSettings {
 public:
  static constexpr const char* kCheatPanelEnabledKey = "rl_cheat_panel_enabled";
  static constexpr const char* kKeywordsKey = "rl_keywords";

  bool IsCheatPanelEnabled = false;
  std::string Keywords;

  // The settings panel offers the cheat panel only while this is true.
  bool IsCheatPanel() const { return IsCheatPanelEnabled; }

  // Applies both property keys, sends the "is_test" user property, raises OnUpdate.
  void Update() override;
  std::vector<Base::RemoteConfigProperty> RemoteConfigProperties() override;
  // Overwrites the members the JSON object names; nothing changes when it does not apply.
  bool ApplyJson(std::string_view json) override;

  kiln::Event<> OnUpdate;
};

}  // namespace Corvane::Models::Data::Settings::Systems
