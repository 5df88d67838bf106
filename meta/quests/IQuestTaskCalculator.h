#pragma once
// Measures the coming levels for one kind of quest: the task's target (and its letter
// or word length) and a rank for competitions between kinds (`selectedLastLevel`:
// the level count for the word kinds, the index of the level where the letter or
// length was accepted for the others). Nothing countable gives no task.
#include <optional>
#include <vector>

#include "data/LevelInfo.h"
#include "meta/quests/QuestInfo.h"

namespace Corvane::Modules::Quests {

class IQuestTaskCalculator {
 public:
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  using QuestInfo = Corvane::Models::Data::Settings::Events::Quests::QuestInfo;
  using Levels = std::vector<Corvane::Models::Data::LevelInfo>;

  virtual ~IQuestTaskCalculator() = default;
  virtual QuestType GetQuestType() const = 0;
  virtual std::optional<QuestTaskInfo> CalculateQuestTask(const Levels& levels, const QuestInfo& quest,
                                                          int& selectedLastLevel) const = 0;
};

}  // namespace Corvane::Modules::Quests
