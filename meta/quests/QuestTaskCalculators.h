/*
 * Declares the calculators that QuestTaskCalculationLogic creates for a quest type and runs over a
 * list of levels. They hold just the settings given at construction, and calculating is const, so
 * a result depends on those and the arguments. A calculator fills in the target and, where needed,
 * the letter or length; quest type and reward are added by the caller.
 */
#pragma once
// The five task calculators, one per quest kind.
#include "meta/quests/IQuestTaskCalculator.h"

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

// ⌈M × L / divider⌉ extra words.
class OpenXExtraWordsTaskCalculator : public IQuestTaskCalculator {
 public:
  explicit OpenXExtraWordsTaskCalculator(double rewardQuestLevelsDivider) : divider_(rewardQuestLevelsDivider) {}
  QuestType GetQuestType() const override { return QuestType::OpenXExtraWords; }
  // Reports the number of levels as selectedLastLevel, even when it returns no task.
  std::optional<QuestTaskInfo> CalculateQuestTask(const Levels& levels, const QuestInfo& quest,
                                                  int& selectedLastLevel) const override;

 private:
  // Zero or less gives no task, which also rules out a division by zero.
  double divider_;
};

// Closed cells of one letter (every cell, or only the first and last cells of words).
class LettersTaskCalculator : public IQuestTaskCalculator {
 public:
  LettersTaskCalculator(QuestType type, double percentForAcceptance) : type_(type), percent_(percentForAcceptance) {}
  QuestType GetQuestType() const override { return type_; }
  // On success selectedLastLevel is an index into levels, so it stays below the level count that
  // the extra-words and plain-words calculators report.
  std::optional<QuestTaskInfo> CalculateQuestTask(const Levels& levels, const QuestInfo& quest,
                                                  int& selectedLastLevel) const override;

 private:
  // Serves as the reported type and also decides whether inner cells of a word are skipped.
  QuestType type_;
  // Share of the largest count, on a scale of 0 to 100, that a letter must reach to be accepted.
  double percent_;
};

class OpenXLettersTaskCalculator : public LettersTaskCalculator {
 public:
  explicit OpenXLettersTaskCalculator(double percent) : LettersTaskCalculator(QuestType::OpenXLetters, percent) {}
};

class OpenStartOrEndXLettersTaskCalculator : public LettersTaskCalculator {
 public:
  explicit OpenStartOrEndXLettersTaskCalculator(double percent)
      : LettersTaskCalculator(QuestType::OpenStartOrEndXLetters, percent) {}
};

// Every word of the levels.
class OpenXWordsTaskCalculator : public IQuestTaskCalculator {
 public:
  QuestType GetQuestType() const override { return QuestType::OpenXWords; }
  std::optional<QuestTaskInfo> CalculateQuestTask(const Levels& levels, const QuestInfo& quest,
                                                  int& selectedLastLevel) const override;
};

// Words of one length.
class OpenXWordsWithXLettersTaskCalculator : public IQuestTaskCalculator {
 public:
  explicit OpenXWordsWithXLettersTaskCalculator(double percent) : percent_(percent) {}
  QuestType GetQuestType() const override { return QuestType::OpenXWordsWithXLetters; }
  std::optional<QuestTaskInfo> CalculateQuestTask(const Levels& levels, const QuestInfo& quest,
                                                  int& selectedLastLevel) const override;

 private:
  // Same scale as for letters, applied to the number of words of each length.
  double percent_;
};

}  // namespace Corvane::Modules::Quests
