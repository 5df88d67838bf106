/*
 * Loads the quest configuration, checks it and drops it when it cannot be used. ApplyJson notes
 * which quest lists the text names, and Update ends with CheckAndFixConfig, which relies on those
 * notes. The delay getters prefer a debug value from the preferences over the configured one.
 */
#include "meta/quests/QuestGameEventSettings.h"

#include "data/PlayerPrefsKeys.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "meta/quests/QuestLogic.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

namespace {
constexpr const char* kTag = "[QuestGameEventSettings] ";
}

QuestGameEventSettings::QuestGameEventSettings()
    : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_quests_settings", false, "GameEvents/Quests"}),
      logic_(std::make_shared<Corvane::Modules::Quests::QuestLogic>(*this)) {}

// Names that match no quest type are skipped, so the result keeps the order but may be shorter
// than FirstQuests.
std::vector<QuestType> QuestGameEventSettings::FirstQuestsType() const {
  std::vector<QuestType> types;
  for (const std::string& name : FirstQuests)
    if (auto type = ParseMemberName<QuestType>(name)) types.push_back(*type);
  return types;
}

// The debug key counts as soon as it exists, so a stored 0 also replaces the configured delay.
int QuestGameEventSettings::FirstQuestLevelsDelayProperty() const {
  const std::string key = PlayerPrefsKeys::kDebugFirstQuestLevelsDelay;
  return kiln::PlayerPrefs::HasKey(key) ? kiln::PlayerPrefs::GetInt(key, FirstQuestLevelsDelay) : FirstQuestLevelsDelay;
}

int QuestGameEventSettings::NextQuestLevelsDelayProperty() const {
  const std::string key = PlayerPrefsKeys::kDebugNextQuestLevelsDelay;
  return kiln::PlayerPrefs::HasKey(key) ? kiln::PlayerPrefs::GetInt(key, NextQuestLevelsDelay) : NextQuestLevelsDelay;
}

bool QuestGameEventSettings::IsQuestTypeSwitchedOn(QuestType type) {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::DebugQuestActivity(type), true);
}

// The text is parsed again just to see which keys it holds. Presence is what counts: an empty list
// is still named. Text the base rejects leaves the flags as they were.
bool QuestGameEventSettings::ApplyJson(std::string_view json) {
  if (!RemoteConfigSettings::ApplyJson(json)) return false;
  const kiln::Json parsed = kiln::ParseJson(json);
  firstQuestsNamed_ = parsed.is_object() && parsed.contains("FirstQuests");
  questsNamed_ = parsed.is_object() && parsed.contains("Quests");
  return true;
}

void QuestGameEventSettings::Update() {
  // Cleared before loading, so flags from an earlier load cannot vouch for a configuration that
  // lacks the lists.
  firstQuestsNamed_ = questsNamed_ = false;
  RemoteConfigSettings::Update();
  CheckAndFixConfig();
}

// Returns true when the configuration was dropped. The first fault found is the one logged, as the
// later checks run only while none is set.
bool QuestGameEventSettings::CheckAndFixConfig() {
  std::string fault;
  if (!firstQuestsNamed_ || !questsNamed_) fault = "it lacks FirstQuests or Quests";
  for (const std::string& name : FirstQuests)
    if (fault.empty() && !ParseMemberName<QuestType>(name)) fault = "the first quest \"" + name + "\" is no quest type";
  for (const QuestInfo& quest : Quests)
    if (fault.empty() &&
        (!ParseMemberName<QuestType>(quest.Type) || !ParseMemberName<QuestCategoryType>(quest.CategoryType)))
      fault = "the quest \"" + quest.Type + "\" (" + quest.CategoryType + ") names no quest type or category";
  // The span and the reward divide by these: a divider that is not positive would
  // give no level list or an endless reward.
  if (fault.empty() && (RewardQuestLevelsDivider <= 0 || FirstQuestLevelsToCalculateDivider <= 0))
    fault = "a levels divider is not positive";
  if (fault.empty()) return false;
  kiln::Log::Warning(std::string(kTag) + "The configuration is dropped: " + fault);
  Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
  return true;
}

}  // namespace Corvane::Models::Data::Settings::Events::Quests
