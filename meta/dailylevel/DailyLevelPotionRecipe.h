#pragma once
// How many stars a potion needs, both ends possible, from a number of completed
// potions on.
#include "engine/Json.h"

namespace Corvane::Modules::DailyLevel {

struct DailyLevelPotionRecipe {
  int CompletePotions = 0;
  int MinStarsCount = 0;
  int MaxStarsCount = 0;
};
KILN_FIELDS(DailyLevelPotionRecipe, CompletePotions, MinStarsCount, MaxStarsCount)

}  // namespace Corvane::Modules::DailyLevel
