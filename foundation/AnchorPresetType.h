/*
 * Numbers nine anchor presets row by row: MiddleRight is 1 * 3 + 2 = 5.
 */
#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Utils {

KILN_ENUM(AnchorPresetType, int, TopLeft = 0, TopMiddle = 1, TopRight = 2, MiddleLeft = 3, Middle = 4,
          MiddleRight = 5, BottomLeft = 6, BottomMiddle = 7, BottomRight = 8)

}  // namespace Corvane::Utils
