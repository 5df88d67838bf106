#pragma once
// A single flying player-item icon with its own, simpler flight: the bent path at
// constant speed without a minimum duration, no flight sound and no trailing second;
// at arrival the arrival effect plays, the icon goes and coins click.
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"
#include "data/PlayerItem.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class CollectItemsVfx : public Corvane::Views::VFX::BaseVfx {
 public:
  // Scene-assigned.
  VfxType vfxType = VfxType::CollectItems;
  float itemMaxAngleOffset = 30;  // degrees
  float itemSpeed = 2.2f;         // world units per second
  kiln::Ref<kiln::Transform> itemView;
  kiln::Ref<kiln::SpriteRenderer> itemIconImage;
  kiln::Ref<kiln::SpriteRenderer> coinIconImage;
  std::vector<kiln::Ref<kiln::GameObject>> coinsOnlyEffects;
  std::map<Corvane::Models::PlayerItem, kiln::SpritePtr> itemIconSprites;
  kiln::Ref<kiln::Transform> flyFinishEffects;

  Corvane::Models::Pool::PoolKey GetKey() const override { return vfxType; }

  kiln::Tween Show(Corvane::Models::PlayerItem item, kiln::Vector3 startPosition, kiln::Vector3 endPosition,
                   float startPositionMaxOffset);

 protected:
  void OnInitializePoolItem() override;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
