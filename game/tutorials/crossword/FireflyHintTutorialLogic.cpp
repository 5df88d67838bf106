/*
 * Runs the two firefly tutorials on top of the base class's lifting and restoring of cells. The
 * first gathers its cells from the level's words, while the second lifts none. Both are marked
 * done when shown, and on hiding they restore the board before touching the panel.
 */
#include "game/tutorials/crossword/FireflyHintTutorialLogic.h"

#include <algorithm>

#include "data/settings/GameSettings.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"
#include "game/hints/HintPanelView.h"
#include "game/tutorials/crossword/CrosswordTutorialHelper.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Tutorials {

namespace {

using Corvane::Screens::Game::Crossword::CharacterState;
using Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;

void HideFireflyPanel(const kiln::Ref<Corvane::Screens::Game::GameScreenController>& screen) {
  if (auto* s = screen.Get())
    if (auto* panel = s->HintPanel()) panel->HidePanel();
}

}  // namespace

std::optional<BaseCrosswordTutorialSetting::Cells> FireflyHintFirstStepTutorialLogic::GetCharactersForTutorial() {
  auto* board = Board();
  const auto* level = board ? board->GetLevelInfo().get() : nullptr;
  if (!level) return std::nullopt;
  Cells cells;
  for (const auto& word : level->Words) {
    const auto wordCells = CrosswordTutorialHelper::WordCells(*board, word);
    // The empty check must come first, since front() on an empty list is undefined.
    if (wordCells.empty() || wordCells.front()->State() == CharacterState::Default) continue;
    for (Cell* cell : wordCells) {
      // A CoinWords cell is kept even while closed; other cells must have left the Default state.
      const bool kept = cell->GetCrosswordMechanics() == CrosswordMechanics::CoinWords ||
                        cell->State() != CharacterState::Default;
      // A crossing cell belongs to two words but must be lifted once: a second entry would record
      // its index after it had left the board.
      if (kept && std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  }
  // May be empty, and the tutorial still shows then; only a missing board or level gives nullopt.
  return cells;
}

std::vector<::Extensions::Localization::FormatArg> FireflyHintFirstStepTutorialLogic::AdditionalWordsForMessage() {
  const auto* info = Corvane::Models::Data::Settings::GameSettings::Instance().HintsSettings.GetHintSettings(
      Corvane::Models::PlayerItem::Firefly);
  return {info ? info->HintsCountUsedAtTime : 0};
}

void FireflyHintFirstStepTutorialLogic::OnShow() {
  // Done before the base OnShow, so the tutorial counts as shown even if that call hides it at
  // once for lack of a level.
  if (showOnlyOnce) SetIsActivity(false);
  BaseCrosswordTutorialSetting::OnShow();
}

void FireflyHintFirstStepTutorialLogic::HideCallback() {
  BaseCrosswordTutorialSetting::HideCallback();
  HideFireflyPanel(screenController);
}

void FireflyHintSecondStepTutorialLogic::OnShow() {
  if (showOnlyOnce) SetIsActivity(false);
  BaseCrosswordTutorialSetting::OnShow();
}

void FireflyHintSecondStepTutorialLogic::HideCallback() {
  BaseCrosswordTutorialSetting::HideCallback();
  HideFireflyPanel(screenController);
  // The shop opens last, once the cells are back on the board and the panel has been told to hide.
  Corvane::Dialogs::DialogsManager::Instance()->ShowShopDialog();
}

}  // namespace Corvane::Tutorials
