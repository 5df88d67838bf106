#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Modules::Placements {

// The points of the game flow at which an offer may open; configured by member name.
KILN_ENUM(PlacementType, int, None = 0, MainScreenGameStart = 1, MainScreenLevelComplete = 2,
          MainScreenLevelCompleteWithInterstitial = 3, BackToMainScreenFromGameScreen = 4,
          MainScreenAfterStarBoxReward = 5, MainScreenAfterDailyChestReward = 6, GameScreenLevelStart = 7,
          GameScreenLevelReopen = 8, GameScreenShopClose = 9, GameScreenDideraClose = 10, ShopDialogAfterIAP = 11)

}  // namespace Corvane::Modules::Placements
