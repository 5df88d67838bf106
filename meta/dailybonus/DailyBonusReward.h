#pragma once
// What a daily-bonus card shows or grants.
#include <string>

#include "engine/Json.h"

namespace Corvane::Modules::DailyBonus {

struct DailyBonusReward {
  int Amount = 0;
  // A DailyBonusRewardType member name.
  std::string Type;
};
KILN_FIELDS(DailyBonusReward, Amount, Type)

}  // namespace Corvane::Modules::DailyBonus
