#pragma once
// The flying icon of player items: coins show the coin icon and the coins-only
// effects, any other item its own sprite.
#include <vector>

#include "shell/effects/collect/itemstype/CollectItemsVfxGeneric.h"
#include "data/PlayerItem.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

class CollectPlayerItemsVfx : public Base::CollectItemsVfxGeneric<Corvane::Models::PlayerItem> {
 public:
  // Scene-assigned.
  kiln::Ref<kiln::SpriteRenderer> coinIconImage;
  std::vector<kiln::Ref<kiln::GameObject>> coinsOnlyEffects;
  bool disableCoinsSound = false;

  kiln::Tween Show(Corvane::Models::PlayerItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition,
                   int itemNumber, float startPositionMaxOffset, bool moveDelay) override;
  void OnCompletePath(Corvane::Models::PlayerItem itemType) override;
  void UpdateIconView(Corvane::Models::PlayerItem item, int itemNumber) override;

 protected:
  void OnInitializePoolItem() override;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType
