/*
 * Runs the first and third steps of the Midas coin's tutorial, both built around the cell that
 * holds the coin. Hiding the first step queues and stores the second, while hiding the third
 * stores None to end the chain. The third step also needs a word for its message, and OnShow
 * checks for one before anything is lifted.
 */
#include "game/tutorials/crossword/CoinMidasFirstStepTutorialLogic.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/crossword/CoinMidasTutorialSteps.h"
#include "game/tutorials/crossword/CrosswordTutorialHelper.h"

namespace Corvane::Tutorials {

namespace {

std::optional<BaseCrosswordTutorialSetting::Cells> CoinCells(const BaseCrosswordTutorialSetting& setting) {
  auto* cell = CoinMidasTutorialSteps::CoinCell(setting.crosswordController.Get());
  if (!cell) return std::nullopt;
  return BaseCrosswordTutorialSetting::Cells{cell};
}

TutorialSetting::PointInfo PointAtCoin(BaseCrosswordTutorialSetting& setting) {
  auto* cell = CoinMidasTutorialSteps::CoinCell(setting.crosswordController.Get());
  // The qualified call skips the virtual override; a plain GetPointInfo() would come straight back
  // here and recurse without end.
  return cell ? CrosswordTutorialHelper::PointAtCell(*cell) : setting.TutorialSetting::GetPointInfo();
}

}  // namespace

std::optional<BaseCrosswordTutorialSetting::Cells> CoinMidasFirstStepTutorialLogic::GetCharactersForTutorial() {
  return CoinCells(*this);
}

TutorialSetting::PointInfo CoinMidasFirstStepTutorialLogic::GetPointInfo() { return PointAtCoin(*this); }

void CoinMidasFirstStepTutorialLogic::HideCallback() {
  auto* controller = TutorialsController::Instance();
  controller->SetScreenBlockEvent();
  kiln::Tweening::DelayedCall(kBlockScreenTime, [] {
    // The call fires 0.3 s later, when the controller may already be gone, so it is looked up
    // again rather than captured.
    if (!TutorialsController::IsNull())
      TutorialsController::Instance()->HideTutorialAndRemoveFromOrder(TutorialType::TutorialBlockScreen, 0);
  });
  controller->SetEvent(TutorialType::CoinMidasCrosswordMechanicSecondStep);
  // Queued for this session and stored for the next one, so both calls must name the same step.
  CoinMidasTutorialSteps::StoreCurrentStep(TutorialType::CoinMidasCrosswordMechanicSecondStep);
  BaseCrosswordMechanicsTutorialSetting::HideCallback();
}

std::optional<BaseCrosswordTutorialSetting::Cells> CoinMidasThirdStepTutorialLogic::GetCharactersForTutorial() {
  return CoinCells(*this);
}

TutorialSetting::PointInfo CoinMidasThirdStepTutorialLogic::GetPointInfo() { return PointAtCoin(*this); }

std::vector<::Extensions::Localization::FormatArg> CoinMidasThirdStepTutorialLogic::AdditionalWordsForMessage() {
  auto* board = Board();
  auto* midas = CoinMidasTutorialSteps::Midas(board);
  auto* cell = midas ? midas->CoinMidas() : nullptr;
  if (!cell) return {};
  const auto& current = midas->ActiveWordCharacters();
  for (auto* word : board->GetWordsInfoByCharacterController(*cell, true)) {
    const auto cells = CrosswordTutorialHelper::WordCells(*board, *word);
    // Picks the first word that contains all the active word's cells: with A and B active, a word
    // over A and C is refused and one over A, B and C is taken. Null cells are ignored, so an
    // empty active list accepts the first word.
    const bool holdsAll = std::all_of(current.begin(), current.end(), [&](const auto& c) {
      return !c || std::find(cells.begin(), cells.end(), c.Get()) != cells.end();
    });
    if (holdsAll) return {CrosswordTutorialHelper::Upper(word->Word())};
  }
  return {};
}

void CoinMidasThirdStepTutorialLogic::OnShow() {
  if (!AdditionalWordsForMessage().empty()) {
    BaseCrosswordMechanicsTutorialSetting::OnShow();
    return;
  }
  kiln::Log::Warning("[CoinMidasThirdStepTutorialLogic] no word under the coin; the step is skipped");
  // The base OnShow is bypassed on this path, so the flag it would set is set here before Hide(),
  // as in the base's own exit with nothing to lift.
  IsShown = true;
  SetIsActivity(false);
  Hide();
}

void CoinMidasThirdStepTutorialLogic::HideCallback() {
  CoinMidasTutorialSteps::StoreCurrentStep(TutorialType::None);
  BaseCrosswordMechanicsTutorialSetting::HideCallback();
}

}  // namespace Corvane::Tutorials
