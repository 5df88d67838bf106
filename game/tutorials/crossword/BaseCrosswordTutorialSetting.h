#pragma once
// Base of the board's tutorials: while shown, the cells concerned are lifted out of
// the board (its grid layout off, each keeping its world place) under the parent of
// the setting's rect, which lies above them; when the overlay has hidden they go back
// into the board at the sibling places they had, and the layout comes back on. A
// setting with nothing to lift (null) hides at once. It registers even when done:
// the controller skips done ones.
#include <optional>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
class CrosswordCharacterController;
}  // namespace Corvane::Screens::Game::Crossword

namespace Corvane::Tutorials {

class BaseCrosswordTutorialSetting : public TutorialSetting {
 public:
  using Cell = Corvane::Screens::Game::Crossword::CrosswordCharacterController;
  using Cells = std::vector<Cell*>;

  // Scene value.
  kiln::Ref<Corvane::Screens::Game::Crossword::CrosswordController> crosswordController;

  void OnClick() override;
  void HideCallback() override;
  bool CanCheckInTutorialController() override { return true; }
  void OnShow() override;

  // The lifted cells with the sibling index each had in the board.
  const std::vector<std::pair<kiln::Ref<Cell>, int>>& LiftedCells() const { return lifted_; }

 protected:
  virtual void ShowCrosswordCharacterAdditionalSetup(Cell& /*cell*/) {}
  // The cells to lift, or nullopt when the tutorial has nothing to show.
  virtual std::optional<Cells> GetCharactersForTutorial() = 0;
  virtual void OnTutorialActivation() {}
  virtual void HideCrosswordCharacterAdditionalSetup(Cell& /*cell*/) {}

  Corvane::Screens::Game::Crossword::CrosswordController* Board() const { return crosswordController.Get(); }

 private:
  std::vector<std::pair<kiln::Ref<Cell>, int>> lifted_;
};

}  // namespace Corvane::Tutorials
