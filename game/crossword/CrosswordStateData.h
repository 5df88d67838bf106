#pragma once
// The stored unfinished crossword of one level, written with the engine's field-based
// JSON utility as one compact object: LevelId, Locale, Words, AlreadyFoundWords.
#include <string>
#include <vector>

#include "data/WordInfo.h"
#include "engine/Json.h"
#include "game/crossword/CrosswordWordState.h"

namespace Corvane::Screens::Game::Crossword {

struct CrosswordStateData {
  CrosswordStateData() = default;
  // The current language code, one entry per word (text, guessed flag, a copy of its
  // open positions) and a copy of the found words.
  CrosswordStateData(int levelId, const std::vector<Corvane::Models::Data::WordInfo>& words,
                     const std::vector<std::string>& alreadyFoundWords);

  int LevelId = 0;
  std::string Locale;
  std::vector<CrosswordWordState> Words;
  std::vector<std::string> AlreadyFoundWords;

  // The compact JSON text.
  std::string ToJson() const;
};

KILN_FIELDS(CrosswordStateData, LevelId, Locale, Words, AlreadyFoundWords)

}  // namespace Corvane::Screens::Game::Crossword
