#pragma once
// How the board's level was entered: started fresh, reopened from a saved
// crossword, or completed; the level reports tell it so.
#include "engine/EnumNames.h"

namespace Corvane::Screens::Game::Crossword {

KILN_ENUM(LevelInfoState, int, Start = 0, Reopen = 1, Complete = 2)

}  // namespace Corvane::Screens::Game::Crossword
