#pragma once
#include "engine/EnumNames.h"

namespace Ads {

// Where a banner stands on the screen. None: where it was last created.
KILN_ENUM(AdBannerPosition, int, None = -1, Top = 0, TopLeft = 1, TopRight = 2, Center = 3, CenterLeft = 4,
          CenterRight = 5, Bottom = 6, BottomCenter = 7, BottomLeft = 8, BottomRight = 9)

// What a placement hears about its ads.
KILN_ENUM(AdEvents, int, Shown = 0, Clicked = 1, Hide = 2)

}  // namespace Ads
