/*
 * Binds a mechanic to its board and routes the events of the board's letter cells to the virtual
 * handlers, so a derived class receives them by overriding those. Without a board, Subscribe
 * attaches nothing.
 */
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

#include "game/crossword/CrosswordController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {

BaseCrosswordMechanics::BaseCrosswordMechanics(CrosswordController* crosswordController)
    : crosswordController_(crosswordController) {}

void BaseCrosswordMechanics::Subscribe() {
  CrosswordController* board = crosswordController_.Get();
  if (!board) return;
  for (const auto& cell : board->CharacterCellsList()) {
    if (!cell) continue;
    // Handlers are added, not replaced: a second Subscribe without Unsubscribe in between would
    // run each handler twice per event.
    cellSubscriptions_ += cell->Hinted.Add(
        [this](CrosswordCharacterController& c, kiln::Tween animation) { OnCharacterHinted(c, animation); });
    cellSubscriptions_ += cell->Found.Add(
        [this](CrosswordCharacterController& c, kiln::Tween animation) { OnCharacterFound(c, animation); });
    cellSubscriptions_ += cell->MechanicsUpdate.Add([this](CrosswordCharacterController& c) { OnMechanicsUpdated(c); });
  }
}

void BaseCrosswordMechanics::Unsubscribe() { cellSubscriptions_.Clear(); }

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Base
