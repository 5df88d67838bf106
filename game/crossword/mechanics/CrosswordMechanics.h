#pragma once
// Flags of the crossword mechanics. A single member's name is part of the mechanics'
// preference keys.
#include "engine/EnumNames.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

KILN_ENUM(CrosswordMechanics, int, None = 0, CoinWords = 1, TarotCard = 2, CoinMidas = 4, CursedWord = 8,
          DailyLevel = 16, Quest = 32)

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
