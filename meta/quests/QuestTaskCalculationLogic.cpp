/*
 * Builds the task for a chosen quest: it gathers the levels ahead, lets the calculator of the
 * quest's type measure them and adds type and reward. The one-argument CalculateTask does this for
 * one quest, and SelectCompetingQuestAndCalculateTask measures several on the same levels and
 * keeps the best. Gathering the levels uses up the stored first-task flag, so it must run once per
 * task and not once per candidate.
 */
#include "meta/quests/QuestTaskCalculationLogic.h"

#include <cmath>

#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "game/crossword/CrosswordStateData.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestTaskCalculators.h"

namespace Corvane::Modules::Quests {

namespace {
using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::Events::Quests::QuestType;
constexpr const char* kTag = "[QuestTaskCalculationLogic] ";
}  // namespace

bool QuestTaskCalculationLogic::IsFirstQuestTaskCalculation() {
  // Nothing stored reads as true, so a fresh player gets the shortened first span. The value is
  // cached until ResetLoadedData.
  if (!isFirst_)
    isFirst_ = Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::IsFirstQuestTaskCalculation(), true);
  return *isFirst_;
}

void QuestTaskCalculationLogic::IsFirstQuestTaskCalculation(bool value) {
  isFirst_ = value;
  Corvane::Utils::PlayerPrefsExtensions::SetBool(PlayerPrefsKeys::IsFirstQuestTaskCalculation(), value);
}

std::unique_ptr<IQuestTaskCalculator> QuestTaskCalculationLogic::CalculatorFor(QuestType type) const {
  const double percent = settings_.PercentOfMaximumDifficultyForAcceptance;
  switch (type) {
    case QuestType::OpenXExtraWords:
      return std::make_unique<OpenXExtraWordsTaskCalculator>(settings_.RewardQuestLevelsDivider);
    case QuestType::OpenXLetters: return std::make_unique<OpenXLettersTaskCalculator>(percent);
    case QuestType::OpenXWords: return std::make_unique<OpenXWordsTaskCalculator>();
    case QuestType::OpenStartOrEndXLetters: return std::make_unique<OpenStartOrEndXLettersTaskCalculator>(percent);
    case QuestType::OpenXWordsWithXLetters: return std::make_unique<OpenXWordsWithXLettersTaskCalculator>(percent);
    // Types without a calculator give null, which CalculateTask turns into a warning and no task.
    default: return nullptr;
  }
}

LevelInfo QuestTaskCalculationLogic::GetCurrentLevel(int levelId) {
  LevelInfo level(levelId, LevelInfo::LevelType::None);
  Corvane::Screens::Game::Crossword::CrosswordStateData saved;
  const std::string text = Corvane::Models::Data::PlayerGameProgress::Instance().CrosswordState();
  // The save counts just when it parses and belongs to this level. Otherwise the loop below stops
  // at once and the level ends up with no words and no letters.
  const bool haveSaved = !text.empty() && kiln::JsonUtility::FromJsonOverwrite(text, saved) && saved.LevelId == levelId;
  std::vector<Corvane::Models::Data::WordInfo> kept;
  std::vector<std::string> letters;
  for (const auto& word : level.Words) {
    if (!haveSaved) break;
    const Corvane::Screens::Game::Crossword::CrosswordWordState* entry = nullptr;
    for (const auto& state : saved.Words)
      if (state.Word == word.Word()) {
        entry = &state;
        break;
      }
    // Words missing from the save are dropped like guessed ones, so the task counts what the
    // player can still open.
    if (!entry || entry->IsGuessed) continue;
    Corvane::Models::Data::WordInfo copy = word;
    Corvane::Models::Data::HintPositionSet opened;
    for (int position : entry->HintPositions) opened.insert(position);
    copy.UpdateWord(opened);
    // The letter list is rebuilt from the remaining words, each letter once and in order of first
    // appearance, so letters used just by guessed words disappear.
    for (const std::string& letter : copy.Letters())
      if (std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
    kept.push_back(std::move(copy));
  }
  level.UpdateLevelInfo(std::move(kept), std::move(letters));
  return level;
}

QuestTaskCalculationLogic::Levels QuestTaskCalculationLogic::GetLevelsToCalculateTask() {
  const int unlocked = Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId();
  Levels levels;
  levels.push_back(GetCurrentLevel(unlocked));
  int span = questLogic_.LevelsToCalculateQuest();
  if (IsFirstQuestTaskCalculation()) {
    // Cleared as soon as it is read, so a second call gets the full span even if no task came of
    // the first one.
    IsFirstQuestTaskCalculation(false);
    const int divider = std::max(1, settings_.FirstQuestLevelsToCalculateDivider);
    // A span of 10 with divider 3 becomes 4 levels. The lower bound of 1 on the divider prevents a
    // division by zero.
    span = static_cast<int>(std::ceil(static_cast<float>(span) / static_cast<float>(divider)));
  }
  // The current level is already in the list and counts towards the span: unlocked level 50 with
  // span 4 adds 51, 52 and 53. A span of 1 or less adds none.
  for (int id = unlocked + 1; id < unlocked + span; ++id) levels.emplace_back(id, LevelInfo::LevelType::None);
  return levels;
}

std::vector<Corvane::Models::Data::Settings::Common::PlayerItemInfo> QuestTaskCalculationLogic::CalculateReward(
    const QuestInfo& quest) {
  std::vector<Corvane::Models::Data::Settings::Common::PlayerItemInfo> reward;
  if (settings_.RewardQuestLevelsDivider <= 0) return reward;
  // Uses the full number of levels even for the shortened first task. With 15 levels and divider
  // 10, units is 1.5 and an amount of 3 becomes 4; with 5 levels an amount of 1 becomes 0.5 and is
  // dropped.
  const double units = static_cast<double>(questLogic_.LevelsToCalculateQuest()) / settings_.RewardQuestLevelsDivider;
  for (const auto& item : quest.Rewards) {
    const double amount = std::trunc(item.Amount * units);
    if (amount < 1) continue;
    reward.push_back({item.Type, static_cast<int>(amount)});
  }
  return reward;
}

std::optional<QuestTaskInfo> QuestTaskCalculationLogic::CalculateTask(const QuestInfo& quest, int& selectedLastLevel,
                                                                      const Levels& levels) {
  // Gives the caller a defined value even when there is no calculator.
  selectedLastLevel = 0;
  auto calculator = CalculatorFor(quest.QuestType());
  if (!calculator) {
    kiln::Log::Warning(std::string(kTag) + "No task calculator for the quest \"" + quest.Type + "\"");
    return std::nullopt;
  }
  return calculator->CalculateQuestTask(levels, quest, selectedLastLevel);
}

std::optional<QuestTaskInfo> QuestTaskCalculationLogic::CalculateTask(const QuestInfo& quest) {
  int selectedLastLevel = 0;
  std::optional<QuestTaskInfo> task = CalculateTask(quest, selectedLastLevel, GetLevelsToCalculateTask());
  if (!task) return std::nullopt;
  task->QuestType = quest.Type;
  task->Reward = CalculateReward(quest);
  return task;
}

std::optional<QuestTaskInfo> QuestTaskCalculationLogic::SelectCompetingQuestAndCalculateTask(const QuestInfo& quest) {
  std::vector<const QuestInfo*> candidates;
  const std::vector<QuestType> competing = quest.CompetingQuests();
  for (const QuestInfo& entry : settings_.Quests)
    if (std::find(competing.begin(), competing.end(), entry.QuestType()) != competing.end() &&
        Settings::IsQuestTypeSwitchedOn(entry.QuestType()))
      candidates.push_back(&entry);
  // The quest itself takes part without the switched-on check, and comes last, so it loses an
  // exact tie to a competitor.
  candidates.push_back(&quest);

  // Built once before the loop: a call per candidate would clear the first-task flag and measure
  // later candidates on a longer span.
  const Levels levels = GetLevelsToCalculateTask();
  std::optional<QuestTaskInfo> best;
  const QuestInfo* winner = nullptr;
  int bestRank = 0;
  for (const QuestInfo* candidate : candidates) {
    int rank = 0;
    std::optional<QuestTaskInfo> task = CalculateTask(*candidate, rank, levels);
    if (!task || task->TargetCount <= 0) continue;
    const int bestTarget = best ? best->TargetCount : 0;
    // A higher rank wins whatever the targets; on equal rank the larger target wins. A first task
    // of rank 0 still gets in, because its positive target beats the initial 0.
    if (rank > bestRank || (rank == bestRank && task->TargetCount > bestTarget)) {
      best = std::move(task);
      bestRank = rank;
      winner = candidate;
    }
  }
  if (!best || !winner) return std::nullopt;
  // Type and reward come from the winner, which may be another quest than the one passed in.
  best->QuestType = winner->Type;
  best->Reward = CalculateReward(*winner);
  return best;
}

}  // namespace Corvane::Modules::Quests
