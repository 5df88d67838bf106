#pragma once
// The characters that present the daily-level potions. Member names are stored (the
// current potion's character and the use-count keys), so they are fixed.
#include "engine/EnumNames.h"

namespace Corvane::Modules::DailyLevel {

KILN_ENUM(DailyLevelCharacter, int, WitchProfessor = 0, BeeQueen = 1, DragonBaby = 2, Joker = 3, Leprechaun = 4,
          Monster = 5, Shaman = 6, SnowBoy = 7, Stargazer = 8, Lokki = 9, None = 10)

}  // namespace Corvane::Modules::DailyLevel
