/*
 * Adapts the generic collect effect to player items: coins get their own image, extra effects and
 * a sound at the end of the path, while other items use the icon image.
 */
#include "foundation/effects/collect/itemstype/CollectPlayerItemsVfx.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

using Corvane::Models::PlayerItem;

void CollectPlayerItemsVfx::InitializePoolItem() {
  if (auto* coin = coinIconImage.Get()) coin->SetEnabled(false);
  CollectItemsVfxGeneric::InitializePoolItem();
}

kiln::Tween CollectPlayerItemsVfx::Show(PlayerItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition,
                                        int itemNumber, float startPositionMaxOffset, bool moveDelay) {
  // Set both ways on each call, since a pooled effect may have shown coins last time.
  for (auto& effect : coinsOnlyEffects)
    if (effect) effect->SetActive(item == PlayerItem::Coins);
  return CollectItemsVfxGeneric::Show(item, startPosition, endPosition, itemNumber, startPositionMaxOffset, moveDelay);
}

void CollectPlayerItemsVfx::OnCompletePath(PlayerItem itemType) {
  if (itemType == PlayerItem::Coins && !disableCoinsSound)
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::CoinsFlyClick, -1);
}

void CollectPlayerItemsVfx::UpdateIconView(PlayerItem item, int /*itemNumber*/) {
  auto* coin = coinIconImage.Get();
  auto* icon = itemIconImage.Get();
  // Both go off first, so an image left from an earlier use cannot stay beside the new one.
  if (coin) coin->SetEnabled(false);
  if (icon) icon->SetEnabled(false);
  auto* shown = item == PlayerItem::Coins ? coin : icon;
  if (!shown) return;
  shown->SetEnabled(true);
  // Without a sprite for the item the image keeps the one it has.
  if (auto sprite = SpriteOf(item)) shown->sprite = std::move(sprite);
}

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType
