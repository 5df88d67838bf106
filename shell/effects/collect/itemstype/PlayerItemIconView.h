#pragma once
// How a flying player-item icon shows its item: coins on the coin icon with the
// coins-only effects, any other item on the item icon; each with the item's sprite
// when the sprite map has one.
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/media/SpriteRenderer.h"
#include "data/PlayerItem.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

class PlayerItemIconView {
 public:
  static void ShowIcon(Corvane::Models::PlayerItem item, const kiln::Ref<kiln::SpriteRenderer>& coinIcon,
                       const kiln::Ref<kiln::SpriteRenderer>& itemIcon,
                       const std::map<Corvane::Models::PlayerItem, kiln::SpritePtr>& sprites) {
    if (coinIcon) coinIcon->SetEnabled(false);
    if (itemIcon) itemIcon->SetEnabled(false);
    kiln::SpriteRenderer* shown = (item == Corvane::Models::PlayerItem::Coins ? coinIcon : itemIcon).Get();
    if (!shown) return;
    shown->SetEnabled(true);
    if (auto it = sprites.find(item); it != sprites.end() && it->second) shown->sprite = it->second;
  }

  static void ShowCoinsOnlyEffects(Corvane::Models::PlayerItem item,
                                   const std::vector<kiln::Ref<kiln::GameObject>>& effects) {
    for (auto& effect : effects)
      if (effect) effect->SetActive(item == Corvane::Models::PlayerItem::Coins);
  }
};

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType
