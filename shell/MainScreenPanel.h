#pragma once
// The main screen's five panels, in the order their pages stand in the pager.
#include "engine/EnumNames.h"

namespace Corvane::Screens {

KILN_ENUM(MainScreenPanel, int, Settings = 0, Shop = 1, MainMenu = 2, DailyLevel = 3, Profile = 4)

}  // namespace Corvane::Screens
