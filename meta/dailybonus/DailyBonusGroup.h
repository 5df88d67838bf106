#pragma once
// One daily-bonus page: the cards in claiming order.
#include <vector>

#include "engine/Json.h"
#include "meta/dailybonus/DailyBonusItem.h"

namespace Corvane::Modules::DailyBonus {

struct DailyBonusGroup {
  std::vector<DailyBonusItem> Items;
};
KILN_FIELDS(DailyBonusGroup, Items)

}  // namespace Corvane::Modules::DailyBonus
