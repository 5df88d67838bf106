/*
 * Holds what a hint needs, its item and its screen, and finds the board, answering the callback
 * itself on failure so that callers only return.
 */
#include "game/hints/BaseHintController.h"

#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Screens::Game::Hints {

BaseHintController::BaseHintController(Corvane::Models::PlayerItem playerItem, GameScreenController* gameController)
    : PlayerItem(playerItem), gameController_(gameController) {}

Crossword::CrosswordController* BaseHintController::BoardOrFail(const HintCallback& onComplete) const {
  GameScreenController* screen = GameController();
  auto* board = screen ? screen->crosswordController.Get() : nullptr;
  // A board whose level is not set counts as absent.
  if (board && board->GetLevelInfo()) return board;
  if (onComplete) onComplete(false, 0);
  return nullptr;
}

}  // namespace Corvane::Screens::Game::Hints
