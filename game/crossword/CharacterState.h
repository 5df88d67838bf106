#pragma once
// The state of a board cell. Cursed is in the table but no operation assigns it.
#include "engine/EnumNames.h"

namespace Corvane::Screens::Game::Crossword {

KILN_ENUM(CharacterState, int, Default = 0, Found = 1, Hinted = 2, Cursed = 3)

}  // namespace Corvane::Screens::Game::Crossword
