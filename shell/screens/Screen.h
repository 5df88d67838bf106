#pragma once
// The game's two full-screen views.
#include "engine/EnumNames.h"

namespace Corvane::Screens {

KILN_ENUM(Screen, int, Main = 0, Game = 1)

}  // namespace Corvane::Screens
