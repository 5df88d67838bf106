#include "foundation/animations/ScaleAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void ScaleAnimation::Reset() {
  kiln::Transform& transform = GetTransform();
  if (_originalScale == kiln::Vector3{0, 0, 0})
    _originalScale = transform.LocalScale();
  else
    transform.SetLocalScale(_originalScale);
}

void ScaleAnimation::Play(kiln::Vector3 multiplier, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type,
                          float startDelay) {
  Prepare();
  const kiln::Vector3 end{_originalScale.x * multiplier.x, _originalScale.y * multiplier.y, _originalScale.z * multiplier.z};
  _animation = kiln::DoScale(GetTransform(), end, seconds);
  _animation.SetLoops(loopCount, type).SetEase(ease).SetDelay(startDelay);
}

}  // namespace Corvane::Animations
