#pragma once
// Turns the chosen catalogue entry into a task: the levels it spans (what is left of
// the level being played and the next N − 1 levels; only ⌈N / divider⌉ levels for a
// language's very first task), measured by the entry's calculator or by a
// competition among several kinds, and the reward for N. A calculator that finds
// nothing countable gives no task.
#include <memory>
#include <optional>
#include <vector>

#include "data/LevelInfo.h"
#include "meta/quests/IQuestTaskCalculator.h"
#include "meta/quests/QuestInfo.h"

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

class QuestLogic;

class QuestTaskCalculationLogic {
 public:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
  using QuestInfo = Corvane::Models::Data::Settings::Events::Quests::QuestInfo;
  using Levels = IQuestTaskCalculator::Levels;

  QuestTaskCalculationLogic(Settings& settings, QuestLogic& questLogic) : settings_(settings), questLogic_(questLogic) {}

  // With no levels given, builds the list and fills the task's type and reward.
  std::optional<QuestTaskInfo> CalculateTask(const QuestInfo& quest);
  std::optional<QuestTaskInfo> CalculateTask(const QuestInfo& quest, int& selectedLastLevel, const Levels& levels);
  std::optional<QuestTaskInfo> SelectCompetingQuestAndCalculateTask(const QuestInfo& quest);
  // Amount × N / divider per item, truncated; items below 1 are dropped.
  std::vector<Corvane::Models::Data::Settings::Common::PlayerItemInfo> CalculateReward(const QuestInfo& quest);

  Levels GetLevelsToCalculateTask();
  // What is left of level `levelId`: its unguessed saved words with their opened cells.
  static Corvane::Models::Data::LevelInfo GetCurrentLevel(int levelId);

  bool IsFirstQuestTaskCalculation();
  void IsFirstQuestTaskCalculation(bool value);
  void ResetLoadedData() { isFirst_.reset(); }

 private:
  std::unique_ptr<IQuestTaskCalculator> CalculatorFor(Corvane::Models::Data::Settings::Events::Quests::QuestType type) const;

  Settings& settings_;
  QuestLogic& questLogic_;
  std::optional<bool> isFirst_;
};

}  // namespace Corvane::Modules::Quests
