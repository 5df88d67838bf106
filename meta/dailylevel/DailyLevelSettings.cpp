/*
 * Takes in daily-level settings from JSON only when they parse and their lists are usable, and
 * works out what a chest pays. ChestItems asks each reward entry that names an item for its amount
 * at the given key count.
 */
#include "meta/dailylevel/DailyLevelSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::DailyLevel {

namespace {
constexpr const char* Tag = "[DailyLevelSettings] ";
// The chapter every player is in from the start.
constexpr int kFirstChapter = 0;
}  // namespace

// Works on a copy, so JSON that fails to parse or leaves a needed list empty changes nothing in
// the current settings.
bool DailyLevelSettings::ApplyJson(std::string_view json) {
  DailyLevelSettings copy = *this;
  if (!kiln::JsonUtility::FromJsonOverwrite(json, copy) || !copy.HasUsableLists()) return false;
  *this = std::move(copy);
  return true;
}

bool DailyLevelSettings::HasUsableLists() const {
  const char* missing = nullptr;
  if (LevelRestrictions.empty()) missing = "no level restrictions";
  else if (PotionRecipes.empty()) missing = "no potion recipes";
  else if (Characters.empty()) missing = "no characters";
  else if (std::none_of(Characters.begin(), Characters.end(), [](const DL::DailyLevelCharacterInfo& c) {
             return c.Character() != DL::DailyLevelCharacter::None && c.UnlockChapterId <= kFirstChapter;
           }))
    missing = "no character a player of the first chapter can meet";
  if (!missing) return true;
  kiln::Log::Warning(std::string(Tag) + "these settings have " + missing + "; they are not applied");
  return false;
}

std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> DailyLevelSettings::ChestItems(int keys) const {
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> items;
  for (const auto& reward : ChestRewards) {
    const auto item = reward.PlayerItem();
    if (item == Corvane::Models::PlayerItem::None) continue;
    const int amount = reward.Amount(keys);
    if (amount > 0) items.emplace_back(item, amount, false);
  }
  return items;
}

}  // namespace Corvane::Models::Data::Settings::DailyLevel

namespace Corvane::Modules::DailyLevel {

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode, and never returns less than MinValue. With Factor 0.5 and MinValue 1, 5 keys give 2.5 and
// so 2, while 1 key gives 0.5, rounds to 0 and is raised to 1.
int DailyLevelChestRewardInfo::Amount(int keys) const {
  const float product = Factor * static_cast<float>(keys);
  return std::max(MinValue, static_cast<int>(std::nearbyint(product)));
}

}  // namespace Corvane::Modules::DailyLevel
