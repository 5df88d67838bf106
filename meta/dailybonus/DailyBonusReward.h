#pragma once
// What a daily-bonus card shows or grants.
#include <string>

#include "data/PlayerItem.h"
#include "engine/Json.h"
#include "meta/dailybonus/DailyBonusType.h"

namespace Corvane::Modules::DailyBonus {

struct DailyBonusReward {
  int Amount = 0;
  // A DailyBonusRewardType member name.
  std::string Type;

  // The parsed type; None when the text names no member.
  DailyBonusRewardType RewardType() const {
    return kiln::EnumParseMember<DailyBonusRewardType>(Type).value_or(DailyBonusRewardType::None);
  }
  // The inventory item the type grants. Chest and None grant no item of their own:
  // asking for one is a programming error and throws std::logic_error.
  static Corvane::Models::PlayerItem ToPlayerItem(DailyBonusRewardType type);
};
KILN_FIELDS(DailyBonusReward, Amount, Type)

}  // namespace Corvane::Modules::DailyBonus
