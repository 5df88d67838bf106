#pragma once
// One daily-bonus card: what it shows, what it grants, how it is paid for and, for a
// purchase card, the store bundle.
#include <string>
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "engine/Json.h"
#include "meta/dailybonus/DailyBonusReward.h"
#include "meta/dailybonus/DailyBonusType.h"

namespace Corvane::Modules::DailyBonus {

struct DailyBonusItem {
  DailyBonusReward View;
  std::vector<DailyBonusReward> Rewards;
  // A DailyBonusType member name.
  std::string Type;
  Corvane::Modules::Shop::StoreBundleItem PaymentItem;

  // The parsed type; None when the text names no member.
  DailyBonusType BonusType() const {
    return kiln::EnumParseMember<DailyBonusType>(Type).value_or(DailyBonusType::None);
  }
};
KILN_FIELDS(DailyBonusItem, View, Rewards, Type, PaymentItem)

}  // namespace Corvane::Modules::DailyBonus
