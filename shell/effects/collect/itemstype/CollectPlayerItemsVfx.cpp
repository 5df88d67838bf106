/*
 * Adapts the generic flight to player items by overriding its hooks: the base Show calls
 * UpdateIconView before it builds the path and OnCompletePath at landing, while this class adds
 * the coin parts.
 */
#include "shell/effects/collect/itemstype/CollectPlayerItemsVfx.h"

#include "shell/effects/collect/itemstype/PlayerItemIconView.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType {

using Corvane::Models::PlayerItem;

void CollectPlayerItemsVfx::OnInitializePoolItem() {
  // Only the coin icon is reset here; the base class switches the finish effects off itself.
  if (auto* coin = coinIconImage.Get()) coin->SetEnabled(false);
}

kiln::Tween CollectPlayerItemsVfx::Show(PlayerItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition,
                                        int itemNumber, float startPositionMaxOffset, bool moveDelay) {
  PlayerItemIconView::ShowCoinsOnlyEffects(item, coinsOnlyEffects);
  // The qualified name calls the base version; a plain Show would call this override again without
  // end.
  return CollectItemsVfxGeneric::Show(item, startPosition, endPosition, itemNumber, startPositionMaxOffset, moveDelay);
}

void CollectPlayerItemsVfx::OnCompletePath(PlayerItem itemType) {
  if (itemType == PlayerItem::Coins && !disableCoinsSound)
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::CoinsFlyClick, -1);
}

void CollectPlayerItemsVfx::UpdateIconView(PlayerItem item, int /*itemNumber*/) {
  PlayerItemIconView::ShowIcon(item, coinIconImage, itemIconImage, itemIconSprites);
}

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType
