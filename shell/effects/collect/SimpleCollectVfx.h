#pragma once
// A single sprite that pops up, waits and flies a bent path to a point the caller
// gives (daily-level stars, ingredients and chest rewards). Like the other flights
// it stops touching the effect once the effect has gone back to its pool.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class SimpleCollectVfx : public Corvane::Views::VFX::BaseVfx {
 public:
  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopDuration = 0.5f;
  static constexpr float kSettleDuration = 0.3f;
  static constexpr float kFinishScale = 0.3f;

  // Scene-assigned.
  VfxType vfxType = VfxType::None;
  float itemMaxAngleOffset = 30;  // degrees
  float itemSpeed = 2.2f;         // world units per second
  kiln::Ref<kiln::SpriteRenderer> spriteRenderer;
  kiln::Ref<kiln::Transform> flyFinishEffects;

  Corvane::Models::Pool::PoolKey GetKey() const override { return vfxType; }

  void UpdateIconView(kiln::SpritePtr sprite);
  // A null sprite keeps the one the renderer has.
  kiln::Tween Show(kiln::Vector3 startPosition, kiln::Vector3 endPosition, kiln::SpritePtr sprite,
                   float startPositionMaxOffset, float flyDelay, bool scaleAtFinish);

 protected:
  void OnInitializePoolItem() override;
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
