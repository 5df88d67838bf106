#include "foundation/animations/WiggleAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void WiggleAnimation::Awake() { _originalRotation = GetTransform().LocalEulerAngles(); }

void WiggleAnimation::Reset() { GetTransform().SetLocalEulerAngles(_originalRotation); }

void WiggleAnimation::Play(float angle, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type) {
  Prepare();
  kiln::Transform& transform = GetTransform();
  const kiln::Vector3 start{_originalRotation.x, _originalRotation.y, _originalRotation.z + angle};
  transform.SetLocalEulerAngles(start);
  const kiln::Vector3 end{start.x, start.y, start.z - 2 * angle};
  _animation = kiln::DoLocalRotate(transform, end, seconds);
  _animation.SetLoops(loopCount, type).SetEase(ease);
}

}  // namespace Corvane::Animations
