/*
 * Aims the wand tutorial's hand at a closed cell and ignores clicks until the tutorial is shown.
 */
#include "game/tutorials/crossword/MagicWandTutorial.h"

#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Tutorials {

TutorialSetting::PointInfo MagicWandTutorial::GetPointInfo() {
  PointInfo info = TutorialSetting::GetPointInfo();
  // Cleared first so that a missing or fully open board yields the origin; the other base values
  // stay.
  info.point = {};
  if (auto* board = crosswordController.Get())
    for (const auto& cell : board->CharacterCellsList())
      if (cell && cell->State() == Corvane::Screens::Game::Crossword::CharacterState::Default) {
        info.point = cell->GetTransform().Position();
        break;
      }
  return info;
}

void MagicWandTutorial::OnClick() {
  if (IsShown) TutorialSetting::OnClick();
}

}  // namespace Corvane::Tutorials
