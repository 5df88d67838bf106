#pragma once
// One daily-bonus card.
//
// Least form: its configured fields; the parsed kinds come with the daily bonus.
#include <string>
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "engine/Json.h"
#include "meta/dailybonus/DailyBonusReward.h"

namespace Corvane::Modules::DailyBonus {

struct DailyBonusItem {
  DailyBonusReward View;
  std::vector<DailyBonusReward> Rewards;
  // A DailyBonusType member name.
  std::string Type;
  Corvane::Modules::Shop::StoreBundleItem PaymentItem;
};
KILN_FIELDS(DailyBonusItem, View, Rewards, Type, PaymentItem)

}  // namespace Corvane::Modules::DailyBonus
