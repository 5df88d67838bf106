#pragma once
// The inventory items and hint kinds. Member names are stored (hint-count keys,
// configured item types) and reported, so they are part of the saved vocabulary.
#include "engine/EnumNames.h"

namespace Corvane::Models {

KILN_ENUM(PlayerItem, int, Lightning = 0, Wand = 1, Rocket = 2, Coins = 3, DisableAds = 4, Firefly = 5,
          VevovaDivoz = 6, PiggyBank = 7, Quote = 8, None = 9)

}  // namespace Corvane::Models
