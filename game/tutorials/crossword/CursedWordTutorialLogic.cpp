/*
 * Builds the cursed word's tutorial from the mechanic's current word, looked up afresh on each
 * call rather than cached.
 */
#include "game/tutorials/crossword/CursedWordTutorialLogic.h"

#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CursedWordCrosswordsMechanics.h"
#include "game/tutorials/crossword/CrosswordTutorialHelper.h"

namespace Corvane::Tutorials {

namespace {

using Curse = Corvane::Screens::Game::Crossword::Mechanics::CursedWordCrosswordsMechanics;

}  // namespace

std::optional<BaseCrosswordTutorialSetting::Cells> CursedWordTutorialLogic::GetCharactersForTutorial() {
  auto* board = Board();
  auto* curse = board ? board->TryGetMechanics<Curse>() : nullptr;
  // Returning nullopt, not an empty list, is what makes the base OnShow hide the tutorial at once.
  if (!curse || !curse->CursedWord()) return std::nullopt;
  return CrosswordTutorialHelper::WordCells(*board, *curse->CursedWord());
}

TutorialSetting::PointInfo CursedWordTutorialLogic::GetPointInfo() {
  auto* board = Board();
  auto* curse = board ? board->TryGetMechanics<Curse>() : nullptr;
  if (!curse || !curse->CursedWord()) return TutorialSetting::GetPointInfo();
  return CrosswordTutorialHelper::PointAtWord(*board, *curse->CursedWord(), kPointAlongWord);
}

// Called by the base OnShow after the cells are lifted, so the mechanic is not told of a tutorial
// that had no cursed word to show.
void CursedWordTutorialLogic::OnTutorialActivation() {
  if (auto* board = Board())
    if (auto* curse = board->TryGetMechanics<Curse>()) curse->OnTutorialActivation();
}

}  // namespace Corvane::Tutorials
