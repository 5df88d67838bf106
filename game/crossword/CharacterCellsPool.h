#pragma once
// A plain stack pool of letters made from one scene template. When the component is
// created it makes initialPoolSize letters, inactive, under itself; GetCharacterCell
// pops one (making a new one when none is left) and ReleaseCharacterCell pushes one
// back as it is, without deactivating it. The game takes its letters from
// GameCharactersPool; this pool serves scenes that want a separate stock.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/GameCharacterPoolItem.h"

namespace Tilegrove::Models::Board {

class CharacterCellsPool : public kiln::Component {
 public:
  using Letter = Corvane::Screens::Game::GameCharacterPoolItem;

  // Scene values.
  kiln::Prefab* characterTemplate = nullptr;
  int initialPoolSize = 100;

  // Null only when there is no template to make one from.
  Letter* GetCharacterCell();
  void ReleaseCharacterCell(Letter* cell);
  size_t Count() const { return cells_.size(); }

 protected:
  void Awake() override;

 private:
  Letter* Make();
  std::vector<kiln::Ref<Letter>> cells_;
};

}  // namespace Tilegrove::Models::Board
