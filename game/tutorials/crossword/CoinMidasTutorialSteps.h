#pragma once
// The Midas coin's tutorial chain, step 1 → step 2 → step 3 with the block screen
// between the steps. The current step is stored under the mechanic's
// current-tutorial-step key, so a restart continues where the player left it.
#include <string>

#include "game/tutorials/TutorialType.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
class CrosswordCharacterController;
namespace Mechanics {
class CoinMidasCrosswordMechanics;
}
}  // namespace Corvane::Screens::Game::Crossword

namespace Corvane::Tutorials {

class CoinMidasTutorialSteps {
 public:
  // Stores the step the Midas coin asks for next (None: the chain is over) and flushes.
  static void StoreCurrentStep(TutorialType step);
  static void DeleteCurrentStep();
  static Corvane::Screens::Game::Crossword::Mechanics::CoinMidasCrosswordMechanics* Midas(
      const Corvane::Screens::Game::Crossword::CrosswordController* board);
  static Corvane::Screens::Game::Crossword::CrosswordCharacterController* CoinCell(
      const Corvane::Screens::Game::Crossword::CrosswordController* board);
};

}  // namespace Corvane::Tutorials
