#pragma once
// How a level was entered, as the level reports tell it: started fresh, reopened
// from a saved crossword, or completed.
#include "engine/EnumNames.h"

namespace Corvane::Modules::Analytics {

KILN_ENUM(LevelInfoState, int, Start = 0, Reopen = 1, Complete = 2)

}  // namespace Corvane::Modules::Analytics
