#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Modules::Placements {

// The points of the game flow at which an offer may open.
KILN_ENUM(PlacementType, int, None = 0, MainScreenGameStart = 1, BackToMainScreenFromGameScreen = 4,
          GameScreenLevelStart = 7, GameScreenLevelReopen = 8, GameScreenShopClose = 9, GameScreenDideraClose = 10)

}  // namespace Corvane::Modules::Placements
