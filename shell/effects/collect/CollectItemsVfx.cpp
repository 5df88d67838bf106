/*
 * Flies one pooled player-item icon along the shared bent path. Show sets up icon and position at
 * once and returns a sequence that reveals the icon, moves it and, on arrival, swaps it for the
 * arrival effect. The callbacks run later, so each first checks that the effect is still in the
 * same pool use.
 */
#include "shell/effects/collect/CollectItemsVfx.h"

#include "engine/tween/Tweening.h"
#include "shell/effects/collect/CollectFlightPath.h"
#include "shell/effects/collect/itemstype/PlayerItemIconView.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::VFX::Common::CollectItems {

using Corvane::Models::PlayerItem;

void CollectItemsVfx::OnInitializePoolItem() {
  if (auto* coin = coinIconImage.Get()) coin->SetEnabled(false);
  // Show never switches the arrival effect off and a finished flight leaves it on, so it is reset
  // here.
  if (auto* arrival = flyFinishEffects.Get()) arrival->GetGameObject().SetActive(false);
}

kiln::Tween CollectItemsVfx::Show(PlayerItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition,
                                  float startPositionMaxOffset) {
  ItemsType::PlayerItemIconView::ShowIcon(item, coinIconImage, itemIconImage, itemIconSprites);
  ItemsType::PlayerItemIconView::ShowCoinsOnlyEffects(item, coinsOnlyEffects);
  auto points = CollectFlightPath::Bent(startPosition, endPosition, startPositionMaxOffset, itemMaxAngleOffset);
  float duration = CollectFlightPath::Duration(points, itemSpeed);
  GetTransform().SetPosition(points.front());

  kiln::Ref<CollectItemsVfx> self = this;
  // The handle alone is not enough: a released effect still exists and may be serving another
  // flight, which the use number tells apart.
  const unsigned use = UseNumber();
  auto inUse = [self, use] { return self && self->IsInUse(use); };
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendCallback([self, inUse] {
    if (inUse() && self->itemView) self->itemView->GetGameObject().SetActive(true);
  });
  // A speed that is not positive gives duration 0 here, with no minimum to stretch it.
  kiln::Tween path = CollectFlightPath::Tween(&GetTransform(), points, duration, inUse);
  path.OnComplete([self, inUse, item] {
    if (!inUse()) return;
    if (self->flyFinishEffects) self->flyFinishEffects->GetGameObject().SetActive(true);
    if (self->itemView) self->itemView->GetGameObject().SetActive(false);
    if (item == PlayerItem::Coins)
      Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::CoinsFlyClick, -1);
  });
  sequence.Append(path);
  sequence.SetId(static_cast<const kiln::Object*>(this));
  return sequence;
}

}  // namespace Corvane::Views::VFX::Common::CollectItems
