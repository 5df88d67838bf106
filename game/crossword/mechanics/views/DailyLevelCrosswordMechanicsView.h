#pragma once
// The daily level's ingredient on a cell; every new ingredient draws a random picture.
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/crossword/mechanics/views/BaseCrosswordMechanicsView.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

class DailyLevelCrosswordMechanicsView : public BaseCrosswordMechanicsView {
 public:
  kiln::Ref<kiln::Image> ingredientImage;
  std::vector<kiln::SpritePtr> ingredientSprites;

  kiln::SpritePtr CurrentIngredientSprite() const { return ingredientImage ? ingredientImage->GetSprite() : nullptr; }
  // A uniformly random picture of ingredientSprites.
  void GenerateRandomIngredientSprite();
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
