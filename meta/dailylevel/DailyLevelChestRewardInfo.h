#pragma once
// One kind of item in the monthly chest: its amount grows with the keys collected.
#include <string>

#include "data/PlayerItem.h"
#include "engine/Json.h"

namespace Corvane::Modules::DailyLevel {

struct DailyLevelChestRewardInfo {
  // A PlayerItem member name (case-sensitive).
  std::string Item;
  float Factor = 0;
  int MinValue = 0;

  // None when Item names no member.
  Corvane::Models::PlayerItem PlayerItem() const {
    return kiln::EnumParseMember<Corvane::Models::PlayerItem>(Item).value_or(Corvane::Models::PlayerItem::None);
  }
  // max(MinValue, Factor × keys), the product in single precision and rounded half
  // to even, so 2.5 gives 2 and 3.5 gives 4.
  int Amount(int keys) const;
};
KILN_FIELDS(DailyLevelChestRewardInfo, Item, Factor, MinValue)

}  // namespace Corvane::Modules::DailyLevel
