#pragma once
// One entry of the quest catalogue, its reward per unit of the quest span, and the
// task computed from it at activation. Names are parsed by exact member name: a
// misspelt or differently cased name reads as None (and an unknown competing name
// is left out), so a bad entry can only give no quest.
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerItem.h"
#include "data/settings/common/PlayerItemInfo.h"
#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "meta/quests/QuestCategoryType.h"
#include "meta/quests/QuestType.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

// The member of E whose name is exactly `text`; none otherwise (numbers included).
template <kiln::NamedEnum E>
std::optional<E> ParseMemberName(std::string_view text) {
  for (const auto& entry : kiln::EnumTable<E>())
    if (entry.name == text) return static_cast<E>(entry.value);
  return std::nullopt;
}

struct QuestRewardItem {
  std::string Type;
  // Per unit of the quest span.
  double Amount = 0;
  ::Corvane::Models::PlayerItem PlayerItem() const;
};
KILN_FIELDS(QuestRewardItem, Type, Amount)

struct QuestInfo {
  std::string Type;
  std::string CategoryType;
  int ActivateChance = 0;
  std::vector<QuestRewardItem> Rewards;
  double DifficultyConstMultiplier = 1;
  std::vector<std::string> CompetingQuestsType;

  Quests::QuestType QuestType() const { return ParseMemberName<Quests::QuestType>(Type).value_or(Quests::QuestType::None); }
  Quests::QuestCategoryType QuestCategoryType() const {
    return ParseMemberName<Quests::QuestCategoryType>(CategoryType).value_or(Quests::QuestCategoryType::None);
  }
  // The competing types that parse, in order.
  std::vector<Quests::QuestType> CompetingQuests() const;
  // The multiplier, or its debug override when the cheat panel set one.
  double DifficultyConstMultiplierProperty() const;
};
KILN_FIELDS(QuestInfo, Type, CategoryType, ActivateChance, Rewards, DifficultyConstMultiplier, CompetingQuestsType)

}  // namespace Corvane::Models::Data::Settings::Events::Quests

namespace Corvane::Modules::Quests {

// The task of the active quest, stored as JSON. The letter is one character of the
// board's lower-case text, empty when the task has none.
struct QuestTaskInfo {
  std::string QuestType;
  int TargetCount = 0;
  std::string LetterToFound;
  int WordLengthToFound = 0;
  std::vector<Corvane::Models::Data::Settings::Common::PlayerItemInfo> Reward;

  Corvane::Models::Data::Settings::Events::Quests::QuestType GetQuestType() const {
    using Corvane::Models::Data::Settings::Events::Quests::ParseMemberName;
    using Type = Corvane::Models::Data::Settings::Events::Quests::QuestType;
    return ParseMemberName<Type>(QuestType).value_or(Type::None);
  }
};
KILN_FIELDS(QuestTaskInfo, QuestType, TargetCount, LetterToFound, WordLengthToFound, Reward)

}  // namespace Corvane::Modules::Quests
