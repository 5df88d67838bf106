/*
 * Keeps the progress of the Midas coin's tutorial chain in the player prefs and finds the coin on
 * a board. StoreCurrentStep and DeleteCurrentStep share one key.
 */
#include "game/tutorials/crossword/CoinMidasTutorialSteps.h"

#include "data/PlayerPrefsKeys.h"
#include "engine/EnumNames.h"
#include "engine/PlayerPrefs.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"

namespace Corvane::Tutorials {

namespace {

std::string StepKey() {
  return Corvane::Models::Data::PlayerPrefsKeys::MechanicsCurrentTutorialStep(
      Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::CoinMidas);
}

}  // namespace

void CoinMidasTutorialSteps::StoreCurrentStep(TutorialType step) {
  // The step is saved by its enum name, not its number, so renaming an enumerator changes what
  // saved games are matched against.
  kiln::PlayerPrefs::SetString(StepKey(), kiln::EnumName(step));
  kiln::PlayerPrefs::Save();
}

// Removes the entry altogether, unlike storing None, which leaves a value under the key.
void CoinMidasTutorialSteps::DeleteCurrentStep() { kiln::PlayerPrefs::DeleteKey(StepKey()); }

Corvane::Screens::Game::Crossword::Mechanics::CoinMidasCrosswordMechanics* CoinMidasTutorialSteps::Midas(
    const Corvane::Screens::Game::Crossword::CrosswordController* board) {
  return board ? board->TryGetMechanics<Corvane::Screens::Game::Crossword::Mechanics::CoinMidasCrosswordMechanics>()
               : nullptr;
}

// A null board and a board without this mechanic both give null, so callers need only one check.
Corvane::Screens::Game::Crossword::CrosswordCharacterController* CoinMidasTutorialSteps::CoinCell(
    const Corvane::Screens::Game::Crossword::CrosswordController* board) {
  auto* midas = Midas(board);
  return midas ? midas->CoinMidas() : nullptr;
}

}  // namespace Corvane::Tutorials
