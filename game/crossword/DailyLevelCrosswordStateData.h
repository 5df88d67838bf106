#pragma once
// The daily level's unfinished crossword: the main record's fields first, then the
// ingredients collected so far and the cell of the current ingredient.
#include <string>
#include <vector>

#include "engine/Json.h"
#include "game/crossword/CrosswordStateData.h"

namespace Corvane::Screens::Game::Crossword {

struct DailyLevelCrosswordStateData : CrosswordStateData {
  DailyLevelCrosswordStateData() = default;
  DailyLevelCrosswordStateData(int levelId, const std::vector<Corvane::Models::Data::WordInfo>& words,
                               const std::vector<std::string>& alreadyFoundWords, int totalIngredientsCount,
                               int ingredientCellIndex)
      : CrosswordStateData(levelId, words, alreadyFoundWords),
        TotalIngredientsCount(totalIngredientsCount),
        IngredientCellIndex(ingredientCellIndex) {}

  int TotalIngredientsCount = 0;
  // Index in the board's CharacterCellsList; -1 when there is none.
  int IngredientCellIndex = -1;

  std::string ToJson() const;
};

KILN_FIELDS(DailyLevelCrosswordStateData, LevelId, Locale, Words, AlreadyFoundWords, TotalIngredientsCount,
            IngredientCellIndex)

}  // namespace Corvane::Screens::Game::Crossword
