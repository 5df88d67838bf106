#pragma once
// One letter of one word: the word's index in the board's level (its Words) and the
// letter's index in it. An index, not a pointer: it stays meaningful however the
// level's word list is stored, and the board rebuilds its map when the level changes.
#include <cstddef>

namespace Corvane::Screens::Game::Crossword {

struct CharacterPosition {
  size_t WordIndex = 0;
  int CharacterIndex = 0;
};

}  // namespace Corvane::Screens::Game::Crossword
