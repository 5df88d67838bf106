#pragma once
// Chooses the catalogue entry of the next quest: first the language's queue of first
// quests, in order; then a weighted draw among the entries whose category is still
// in the current cycle and differs from the last chosen one. A catalogue of a single
// category keeps working: once the refilled cycle still excludes everything, the
// last-category rule is lifted. No suitable entry, or only entries of weight 0 or
// less, give no quest.
#include <optional>
#include <string>
#include <vector>

#include "meta/quests/QuestInfo.h"

namespace Corvane::Models::Data::Settings::Events::Quests {
class QuestGameEventSettings;
}

namespace Corvane::Modules::Quests {

class QuestLogic;

class QuestSelectionLogic {
 public:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
  using QuestInfo = Corvane::Models::Data::Settings::Events::Quests::QuestInfo;
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  using QuestCategoryType = Corvane::Models::Data::Settings::Events::Quests::QuestCategoryType;

  QuestSelectionLogic(Settings& settings, QuestLogic& questLogic) : settings_(settings), questLogic_(questLogic) {}

  std::optional<QuestInfo> SelectRandomSuitableQuest();
  void ResetLoadedData();

  // The stored values, read once.
  const std::vector<QuestType>& FirstQuestQueue();
  const std::vector<QuestCategoryType>& CategoryIteration();
  QuestCategoryType LastSelectedCategory();
  // Letters, Words, ExtraWords.
  static std::vector<QuestCategoryType> FullCycle();

 private:
  std::optional<QuestInfo> FirstQuestsActivationCheck();
  std::vector<const QuestInfo*> SuitableQuests();
  void StoreQueue(std::vector<QuestType> queue);
  void StoreCycle(std::vector<QuestCategoryType> cycle);
  void StoreLastSelectedCategory(QuestCategoryType category);

  Settings& settings_;
  QuestLogic& questLogic_;
  std::optional<std::vector<QuestType>> queue_;
  std::optional<std::vector<QuestCategoryType>> cycle_;
  std::optional<QuestCategoryType> lastCategory_;
};

}  // namespace Corvane::Modules::Quests
