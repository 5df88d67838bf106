#pragma once
// The pool keys of the three pooled letter kinds of the game screen.
#include "engine/EnumNames.h"

namespace Corvane::Screens::Game {

KILN_ENUM(GameCharacter, int, Alphabet = 0, Crossword = 1, CurrentWord = 2)

}  // namespace Corvane::Screens::Game
