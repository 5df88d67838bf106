#pragma once
// A breath: the object's x scale grows by Force.x while its y scale shrinks by
// Force.y, then both return, over AnimationDuration, again and again. The two
// relative steps cancel out, so each breath ends exactly on the scale it began with.
// Tweens carry this component as their id.
#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/Component.h"

namespace Corvane::Animations {

class BreatheAnimation : public kiln::Component {
 public:
  kiln::Vector2 Force{0.1f, 0.1f};
  float AnimationDuration = 0.3f;
  bool RandomDelay = true;
  bool InverseAnimation = false;

  void KillAnimation();
  void PlayAnimation(float delay);
  kiln::Vector3 InitScale() const { return initScale_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { KillAnimation(); }

 private:
  kiln::Transform* CachedTransform();

  kiln::Transform* transform_ = nullptr;
  kiln::Vector3 initScale_{1, 1, 1};
};

}  // namespace Corvane::Animations
