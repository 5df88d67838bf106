#pragma once
// The quests event: the catalogue of quests, the levels and words at which the bird
// offers one, the delays between offers, the span of a task and its reward. It owns
// the quest state machine (Logic), which keeps the stored state per language.
//
// After every refresh the configuration is checked: a layer without FirstQuests or
// Quests, or naming a quest type or category that does not exist, or with a divider
// that is not positive, is dropped and the next layer (the built-in one) takes over.
#include <memory>
#include <string>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "meta/quests/QuestInfo.h"

namespace Corvane::Modules::Quests {
class QuestLogic;
}

namespace Corvane::Models::Data::Settings::Events::Quests {

namespace Base = Corvane::Models::Data::Settings::Base;

class QuestGameEventSettings : public Base::RemoteConfigSettings<QuestGameEventSettings> {
 public:
  QuestGameEventSettings();

  // The quest feature lets the player play; or, with a quest still active, at least
  // the last activated one.
  bool Enabled = false;
  bool CanPlayLastActivatedQuest = false;
  // 1-based level (level id + 1) from which the bird may come.
  int StartLevel = 1;
  int NextQuestDayStartsAtHour = 4;
  int FirstQuestLevelsDelay = 0;
  int NextQuestLevelsDelay = 0;
  int NextQuestLevelsDelayDurationInMinutes = 0;
  int WordsCountToShowQuestActivateButton = 0;
  int WordsCountToHideQuestActivateButtonAfterShow = 0;
  int QuestCompletionTimeInMinutes = 0;
  int MinimumLevelsToCalculateQuest = 1;
  int MaximumLevelsToCalculateQuest = 1;
  double RewardQuestLevelsDivider = 1;
  double PercentOfMaximumDifficultyForAcceptance = 0;
  int FirstQuestLevelsToCalculateDivider = 1;
  std::vector<std::string> FirstQuests;
  std::vector<QuestInfo> Quests;

  // The FirstQuests names that parse, in order.
  std::vector<QuestType> FirstQuestsType() const;
  // The delays, or the cheat panel's overrides when set.
  int FirstQuestLevelsDelayProperty() const;
  int NextQuestLevelsDelayProperty() const;
  // The quest type's debug switch (on unless the cheat panel turned it off).
  static bool IsQuestTypeSwitchedOn(QuestType type);

  // Applies the layers, then the check.
  void Update() override;
  bool ApplyJson(std::string_view json) override;
  void RefreshSettings() { Update(); }

  Corvane::Modules::Quests::QuestLogic& Logic() const { return *logic_; }

 private:
  // True when the layer was dropped (and the layers applied again).
  bool CheckAndFixConfig();

  // Shared by the copies the layering makes, so the one logic survives refreshes.
  std::shared_ptr<Corvane::Modules::Quests::QuestLogic> logic_;
  // Whether the applied layer named the two lists.
  bool firstQuestsNamed_ = false;
  bool questsNamed_ = false;
};

KILN_FIELDS(QuestGameEventSettings, Enabled, CanPlayLastActivatedQuest, StartLevel, NextQuestDayStartsAtHour,
            FirstQuestLevelsDelay, NextQuestLevelsDelay, NextQuestLevelsDelayDurationInMinutes,
            WordsCountToShowQuestActivateButton, WordsCountToHideQuestActivateButtonAfterShow,
            QuestCompletionTimeInMinutes, MinimumLevelsToCalculateQuest, MaximumLevelsToCalculateQuest,
            RewardQuestLevelsDivider, PercentOfMaximumDifficultyForAcceptance, FirstQuestLevelsToCalculateDivider,
            FirstQuests, Quests)

}  // namespace Corvane::Models::Data::Settings::Events::Quests
