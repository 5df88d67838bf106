#pragma once
// How a daily-bonus card is paid for; the member names are the settings' texts.
#include "engine/EnumNames.h"

namespace Corvane::Modules::DailyBonus {

KILN_ENUM(DailyBonusType, int, Free = 0, Rewarded = 1, Inapp = 2, None = 3)

// What a card shows or grants; the member names are the settings' texts. Chest is only
// a card's look (its rewards open in a chest); None is skipped.
KILN_ENUM(DailyBonusRewardType, int, Coins = 0, Lightning = 1, Wand = 2, Rocket = 3, Firefly = 4, Chest = 5, None = 6,
          VevovaDivoz = 7)

}  // namespace Corvane::Modules::DailyBonus
