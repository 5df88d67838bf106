/*
 * Picks one sprite from a list at random and puts it on an image, leaving the image unchanged when
 * the list is empty.
 */
#include "game/crossword/mechanics/views/DailyLevelCrosswordMechanicsView.h"

#include "engine/Random.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

void DailyLevelCrosswordMechanicsView::GenerateRandomIngredientSprite() {
  if (!ingredientImage || ingredientSprites.empty()) return;
  ingredientImage->SetSprite(ingredientSprites[kiln::Random::Range(0, static_cast<int>(ingredientSprites.size()))]);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
