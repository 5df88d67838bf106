#pragma once
// Base of the remote-configured mechanics, of which at most one joins a level.
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Base {

class BaseConfiguredCrosswordMechanics : public BaseCrosswordMechanics {
 public:
  using BaseCrosswordMechanics::BaseCrosswordMechanics;

  // The tutorial requested when the mechanic is shown; none by default.
  virtual Corvane::Tutorials::TutorialType GetTutorialType() const { return Corvane::Tutorials::TutorialType::None; }
  // Places the mechanic on a fresh board.
  virtual void CreateMechanic() = 0;
  // Places it again from its saved state.
  virtual void RestoreMechanic() = 0;
  virtual void TryShowTutorialHint() {}

 protected:
  bool _isTutorialLevel = false;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Base
