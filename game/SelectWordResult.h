#pragma once
// How the game screen judged a released swipe. The current-word row picks its
// outcome animation from it; the processors and analytics receive it as well.
#include "engine/EnumNames.h"

namespace Corvane::Screens::Game {

KILN_ENUM(SelectWordResult, int, None = 0, Correct = 1, Wrong = 2, AlreadyFound = 3, ExtraWord = 4)

}  // namespace Corvane::Screens::Game
