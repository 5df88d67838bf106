#pragma once
// Where a tutorial message goes: beside its target (the first four) or at one of the
// controller's fixed places on the screen.
#include "engine/EnumNames.h"

namespace Corvane::Tutorials {

KILN_ENUM(Orientation, int, Left = 0, Right = 1, Top = 2, Bottom = 3, GameScreenBottom = 4, GameScreenCenter = 5,
          GameScreenTop = 6)

}  // namespace Corvane::Tutorials
