#pragma once
// The daily level's ingredients: one ingredient on a closed letter; opening it
// collects the ingredient (it flies to the header, coins are paid) and places the
// next one outside the word just found. The ingredients collected decide the level's
// stars by thresholds proportional to the word count. It writes the whole daily
// crossword state itself (with the count and the ingredient's cell).
#include <vector>

#include "engine/Object.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

namespace Corvane::Screens::Game::Views {
class DailyLevelHeaderView;
}

namespace Corvane::Screens::Game::Crossword::Mechanics {

class DailyLevelCrosswordMechanics : public Base::BaseCrosswordMechanics {
 public:
  static constexpr float kIngredientFlyDelay = 0.3f;
  static constexpr float kCoinsFlyDelay = 0.7f;

  DailyLevelCrosswordMechanics(CrosswordController* board, Corvane::Screens::Game::Views::DailyLevelHeaderView* header);

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::DailyLevel; }
  bool IsAvailable() override;
  bool ExistsAtLevel() const override;
  void OnCrosswordSetup() override;
  void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool fromHint) override;
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                          const std::vector<std::string>& alreadyFoundWords) override;
  void OnLevelComplete() override;

  bool SpawnIngredient();
  void CollectIngredient(CrosswordCharacterController& character);
  // How many thresholds `count` reaches.
  int StarsByIngredients(int count) const;
  // Each share times the word count, rounded half to even.
  static std::vector<int> Thresholds(const std::vector<float>& progress, int wordCount);

  CrosswordCharacterController* IngredientCell() const { return ingredientCharacterController_.Get(); }
  int CurrentIngredientsCount() const { return currentIngredientsCount_; }
  const std::vector<int>& IngredientsToStarsCount() const { return ingredientsToStarsCount_; }

 private:
  kiln::Ref<Corvane::Screens::Game::Views::DailyLevelHeaderView> headerView_;
  kiln::Ref<CrosswordCharacterController> ingredientCharacterController_;
  int currentIngredientsCount_ = 0;
  std::vector<int> ingredientsToStarsCount_;
  std::vector<kiln::Ref<CrosswordCharacterController>> lastFoundedWordCharacters_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
