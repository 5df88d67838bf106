/*
 * Lifts board cells on show and puts them back on hide, with lifted_ carrying cells and indices
 * between the two.
 */
#include "game/tutorials/crossword/BaseCrosswordTutorialSetting.h"

#include "engine/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Tutorials {

void BaseCrosswordTutorialSetting::OnShow() {
  IsShown = true;
  auto cells = GetCharactersForTutorial();
  if (!cells) {
    Hide();
    return;
  }
  auto* board = Board();
  // Must be off before the first cell leaves, or the layout could rearrange the cells that remain.
  if (board) board->GetGridLayoutGroup().SetEnabled(false);
  kiln::Transform* liftTo = GetTransform().Parent();
  for (Cell* cell : *cells) {
    if (!cell) continue;
    lifted_.emplace_back(cell, cell->GetTransform().GetSiblingIndex());
    if (liftTo) cell->GetTransform().SetParent(liftTo, true);
    ShowCrosswordCharacterAdditionalSetup(*cell);
  }
  GetTransform().SetAsLastSibling();
  OnTutorialActivation();
}

void BaseCrosswordTutorialSetting::HideCallback() {
  if (showOnlyOnce) SetIsActivity(false);
  auto* board = Board();
  // Each index was read after the earlier cells had left, so undoing runs backwards: neighbours at
  // 2 and 3 are both stored as 2, and putting the second back first lets the first push it to 3.
  for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
    Cell* cell = it->first.Get();
    if (!cell) continue;
    if (board) {
      cell->GetTransform().SetParent(&board->GetRectTransform(), true);
      cell->GetTransform().SetSiblingIndex(it->second);
    }
    HideCrosswordCharacterAdditionalSetup(*cell);
  }
  lifted_.clear();
  if (board) board->GetGridLayoutGroup().SetEnabled(true);
}

void BaseCrosswordTutorialSetting::OnClick() {
  if (!IsShown) return;
  SetIsActivity(false);
  Hide();
}

}  // namespace Corvane::Tutorials
