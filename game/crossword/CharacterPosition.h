#pragma once
// One letter of one word: the word (owned by the board's LevelInfo, which outlives
// every CharacterPosition made from it) and the letter's index in it.
#include "data/WordInfo.h"

namespace Corvane::Screens::Game::Crossword {

struct CharacterPosition {
  Corvane::Models::Data::WordInfo* WordInfo = nullptr;
  int CharacterIndex = 0;
};

}  // namespace Corvane::Screens::Game::Crossword
