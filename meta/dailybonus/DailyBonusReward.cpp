/*
 * Maps a reward type to the player item of the same name, and throws for the types that have no
 * such item.
 */
#include "meta/dailybonus/DailyBonusReward.h"

#include <stdexcept>

namespace Corvane::Modules::DailyBonus {

Corvane::Models::PlayerItem DailyBonusReward::ToPlayerItem(DailyBonusRewardType type) {
  using Corvane::Models::PlayerItem;
  switch (type) {
    case DailyBonusRewardType::Coins: return PlayerItem::Coins;
    case DailyBonusRewardType::Lightning: return PlayerItem::Lightning;
    case DailyBonusRewardType::Wand: return PlayerItem::Wand;
    case DailyBonusRewardType::Rocket: return PlayerItem::Rocket;
    case DailyBonusRewardType::Firefly: return PlayerItem::Firefly;
    case DailyBonusRewardType::VevovaDivoz: return PlayerItem::VevovaDivoz;
    // Both leave the switch for the throw, so a caller has to filter them out first, as
    // DailyBonusSettings::ClaimCard does.
    case DailyBonusRewardType::Chest:
    case DailyBonusRewardType::None: break;
  }
  throw std::logic_error("a daily-bonus reward of type " + kiln::EnumName(type) + " grants no item");
}

}  // namespace Corvane::Modules::DailyBonus
