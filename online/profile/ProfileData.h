#pragma once
// The player's lifetime statistics. The member name is part of the counter's
// preference key ("profile_property_" + name).
#include "engine/EnumNames.h"

namespace Corvane::Modules::Profile {

KILN_ENUM(ProfileData, int, None = 0, ChapterCount = 1, WordsCount = 2, QuestsCount = 3, TaroCount = 4,
          MidasCount = 5, DailyLevelChestsCount = 6, DailyLevelPotions = 7, DailyLevelIngredients = 8)

}  // namespace Corvane::Modules::Profile
