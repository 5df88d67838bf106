/*
 * Keeps spare letters on a stack: Awake fills it through Make, and GetCharacterCell falls back on
 * Make when it runs dry.
 */
#include "game/crossword/CharacterCellsPool.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Tilegrove::Models::Board {

void CharacterCellsPool::Awake() {
  // A failed Make stores nothing, so the stock may start below initialPoolSize.
  for (int i = 0; i < initialPoolSize; ++i)
    if (Letter* cell = Make()) cells_.push_back(cell);
}

CharacterCellsPool::Letter* CharacterCellsPool::Make() {
  if (!characterTemplate) {
    kiln::Log::Error("[CharacterCellsPool] no letter template");
    return nullptr;
  }
  kiln::GameObject* copy = characterTemplate->Instantiate(&GetTransform(), false);
  return copy ? copy->GetComponent<Letter>() : nullptr;
}

CharacterCellsPool::Letter* CharacterCellsPool::GetCharacterCell() {
  while (!cells_.empty()) {
    // A pooled letter may have been destroyed meanwhile; dead references are dropped until a live
    // one turns up.
    kiln::Ref<Letter> cell = cells_.back();
    cells_.pop_back();
    if (cell) return cell.Get();
  }
  return Make();
}

void CharacterCellsPool::ReleaseCharacterCell(Letter* cell) {
  if (cell) cells_.push_back(cell);
}

}  // namespace Tilegrove::Models::Board
