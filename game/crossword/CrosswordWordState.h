#pragma once
// One word of a stored unfinished crossword: its text, whether it was found, and its
// open letter indexes in the order they were opened.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Screens::Game::Crossword {

struct CrosswordWordState {
  std::string Word;
  bool IsGuessed = false;
  std::vector<int> HintPositions;
};

KILN_FIELDS(CrosswordWordState, Word, IsGuessed, HintPositions)

}  // namespace Corvane::Screens::Game::Crossword
