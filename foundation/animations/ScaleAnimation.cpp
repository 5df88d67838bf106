/*
 * Scales the object between its recorded scale and a multiple of it; Prepare runs first because
 * its Reset fills originalScale_, from which the end value is computed.
 */
#include "foundation/animations/ScaleAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void ScaleAnimation::Reset() {
  kiln::Transform& transform = GetTransform();
  if (originalScale_ == kiln::Vector3{0, 0, 0})
    originalScale_ = transform.LocalScale();
  else
    transform.SetLocalScale(originalScale_);
}

void ScaleAnimation::Play(kiln::Vector3 multiplier, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type,
                          float startDelay) {
  Prepare();
  // A recorded scale of (2, 2, 1) with the default multiplier (1.1, 0.9, 1) ends at (2.2, 1.8, 1).
  const kiln::Vector3 end{originalScale_.x * multiplier.x, originalScale_.y * multiplier.y, originalScale_.z * multiplier.z};
  animation_ = kiln::DoScale(GetTransform(), end, seconds);
  animation_.SetLoops(loopCount, type).SetEase(ease).SetDelay(startDelay);
}

}  // namespace Corvane::Animations
