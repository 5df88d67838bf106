#pragma once
// What a daily level must be like: the level model draws only levels that meet it.
// The entry in force is the one with the greatest CompletePotions the player has
// reached.
#include "engine/Json.h"

namespace Corvane::Modules::DailyLevel {

struct DailyLevelRestrictions {
  // The fewest words a daily level must have.
  int MinWordsCount = 0;
  // The longest word length allowed, in UTF-16 units.
  int MaxPatternLength = 0;
  // Completed potions from which this entry applies.
  int CompletePotions = 0;
};
KILN_FIELDS(DailyLevelRestrictions, CompletePotions, MaxPatternLength, MinWordsCount)

}  // namespace Corvane::Modules::DailyLevel
