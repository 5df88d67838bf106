#pragma once
// One flying reward icon of item type TItem, pooled in VfxPool. Show builds its
// flight: the icon appears, flies a bent path to the end and lands, the arrival
// effect plays, and a trailing second lets it finish. The flight belongs to the use
// the effect was in when it was built: once the effect has gone back to its pool it
// neither moves nor shows anything, and a killed flight switches icon and arrival
// effect off.
#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"
#include "shell/effects/collect/CollectFlightPath.h"
#include "shell/audio/AudioActionType.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::VFX::Common::CollectItems::ItemsType::Base {

template <class TItem>
class CollectItemsVfxGeneric : public Corvane::Views::VFX::BaseVfx {
 public:
  static constexpr float kMinFlyDuration = 0.7f;
  static constexpr float kSecondAudioAt = 0.2f;  // share of the flight

  // Scene-assigned.
  VfxType vfxType = VfxType::CollectItems;
  float itemMaxAngleOffset = 20;  // degrees
  float itemSpeed = 4;            // world units per second
  kiln::Ref<kiln::Transform> itemView;
  kiln::Ref<kiln::SpriteRenderer> itemIconImage;
  std::map<TItem, kiln::SpritePtr> itemIconSprites;
  kiln::Ref<kiln::Transform> flyFinishEffects;
  Corvane::Audio::AudioActionType itemFlyAudio = Corvane::Audio::AudioActionType::None;

  Corvane::Models::Pool::PoolKey GetKey() const override { return vfxType; }

  virtual kiln::Tween Show(TItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition, int itemNumber,
                           float startPositionMaxOffset, bool moveDelay) {
    UpdateIconView(item, itemNumber);
    auto points = CollectFlightPath::Bent(startPosition, endPosition, startPositionMaxOffset, itemMaxAngleOffset);
    float duration = std::max(CollectFlightPath::Duration(points, itemSpeed), kMinFlyDuration);
    GetTransform().SetPosition(points.front());
    if (moveDelay) SetActive(itemView, true);

    kiln::Ref<CollectItemsVfxGeneric> self = this;
    const unsigned use = UseNumber();
    auto inUse = [self, use] { return self && self->IsInUse(use); };
    auto flyAudio = [self, inUse] {
      if (inUse()) Corvane::Audio::AudioController::Instance()->PlayAudioAction(self->itemFlyAudio, -1);
    };

    kiln::Sequence sequence = kiln::Tweening::NewSequence();
    sequence.InsertCallback(0, [self, inUse, flyAudio] {
      if (!inUse()) return;
      SetActive(self->itemView, true);
      flyAudio();
    });
    kiln::Tween path = CollectFlightPath::Tween(&GetTransform(), points, duration, inUse);
    path.OnComplete([self, inUse, item] {
      if (!inUse()) return;
      SetActive(self->flyFinishEffects, true);
      SetActive(self->itemView, false);
      self->OnCompletePath(item);
    });
    sequence.Append(path);
    sequence.InsertCallback(kSecondAudioAt * duration, flyAudio);
    sequence.AppendInterval(kFlyFinishEffectVfxTime);
    sequence.OnKill([self, inUse] {
      if (!inUse()) return;
      SetActive(self->flyFinishEffects, false);
      SetActive(self->itemView, false);
    });
    sequence.SetId(static_cast<const kiln::Object*>(this));
    return sequence;
  }

  virtual void OnCompletePath(TItem /*itemType*/) {}

  // The icon shows the item's sprite.
  virtual void UpdateIconView(TItem item, int /*itemNumber*/) {
    if (auto* icon = itemIconImage.Get()) icon->sprite = SpriteOf(item);
  }

 protected:
  kiln::SpritePtr SpriteOf(TItem item) const {
    auto it = itemIconSprites.find(item);
    return it == itemIconSprites.end() ? nullptr : it->second;
  }
  static void SetActive(const kiln::Ref<kiln::Transform>& t, bool on) {
    if (t) t->GetGameObject().SetActive(on);
  }

 private:
  // A handed-out flight starts with its finish effects off.
  void BaseInitializePoolItem() final { SetActive(flyFinishEffects, false); }
};

}  // namespace Corvane::Views::VFX::Common::CollectItems::ItemsType::Base
