#pragma once
// The pooled board effects of the hints: the kLightning's flash, the kWand's hit, the
// kRocket that flies in from a side of the board and the firefly that loops into its
// word. Speeds and distances are in world units (see BoardUnits).
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/SimpleVfx.h"
#include "foundation/effects/VfxType.h"

namespace Corvane::Views::VFX {

// Its particles play by themselves.
class GameHintLightingVfx : public SimpleVfx {
 public:
  GameHintLightingVfx() { vfxType = VfxType::GameHintLighting; }
};

class GameHintWandVfx : public BaseVfx {
 public:
  static constexpr const char* ShowAnimation = "magic_hit";
  kiln::Ref<kiln::SkeletonGraphic> wandSkeletonGraphic;

  Corvane::Models::Pool::PoolKey GetKey() const override { return VfxType::GameHintWand; }
  void OnInitializePoolItem() override;
  // The smash sound and the hit animation on track 0, once.
  void Show();
};

class GameHintRocketVfx : public BaseVfx {
 public:
  float rocketMaxAngleOffset = 30;  // degrees
  float rocketSpeed = 2.2f;
  kiln::Ref<kiln::GameObject> rocketView;
  kiln::Ref<kiln::GameObject> blastEffects;

  Corvane::Models::Pool::PoolKey GetKey() const override { return VfxType::GameHintRocket; }
  void OnInitializePoolItem() override;
  // Flies from just outside the visible x range [minX, maxX] (a random side) to
  // `target` after `delay`, then blasts.
  kiln::Tween Show(kiln::Vector3 target, float minX, float maxX, float delay);
};

class GameHintFireflyVfx : public BaseVfx {
 public:
  float maxAngleOffset = 30;  // degrees
  float speed = 2.2f;
  kiln::Ref<kiln::GameObject> fireflyView;
  kiln::Ref<kiln::RectTransform> fireflyIconRect;
  kiln::Ref<kiln::Image> fireflyIcon;

  Corvane::Models::Pool::PoolKey GetKey() const override { return VfxType::GameHintFirefly; }
  void Awake() override;
  // Flies from `start`, loops before the word's first cell and runs along its cells;
  // `onCellSit` when it reaches the first cell, fading out at the last. The icon
  // grows to its base scale times `cellSizeRatio` (the first cell's current size
  // over its base size).
  kiln::Tween Show(kiln::Vector3 start, const std::vector<kiln::Vector3>& cells, float cellSizeRatio,
                   bool horizontal, float delay, std::function<void()> onCellSit);
  // The waypoints of a flight (side 0 or 1); index 5 is the first cell, index
  // size - 3 the last.
  static std::vector<kiln::Vector3> Waypoints(kiln::Vector3 start, const std::vector<kiln::Vector3>& cells,
                                              bool horizontal, int side, float angle);

 private:
  kiln::Vector3 iconBaseScale_{1, 1, 1};
};

}  // namespace Corvane::Views::VFX
