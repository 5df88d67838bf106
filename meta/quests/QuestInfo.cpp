/*
 * Turns the text names of the quest catalogue into enum members and picks the difficulty
 * multiplier in force. A name that matches no member yields None or is skipped, so callers have no
 * failure to handle.
 */
#include "meta/quests/QuestInfo.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

::Corvane::Models::PlayerItem QuestRewardItem::PlayerItem() const {
  return ParseMemberName<::Corvane::Models::PlayerItem>(Type).value_or(::Corvane::Models::PlayerItem::None);
}

std::vector<Quests::QuestType> QuestInfo::CompetingQuests() const {
  std::vector<Quests::QuestType> types;
  for (const std::string& name : CompetingQuestsType)
    if (auto type = ParseMemberName<Quests::QuestType>(name)) types.push_back(*type);
  return types;
}

double QuestInfo::DifficultyConstMultiplierProperty() const {
  // The key is built from the parsed type, so each quest type has its own override; the configured
  // value also serves as the default of the read.
  const std::string key = PlayerPrefsKeys::DebugDifficultyConstMultiplier(QuestType());
  if (kiln::PlayerPrefs::HasKey(key)) return Corvane::Utils::PlayerPrefsExtensions::GetDouble(key, DifficultyConstMultiplier);
  return DifficultyConstMultiplier;
}

}  // namespace Corvane::Models::Data::Settings::Events::Quests
