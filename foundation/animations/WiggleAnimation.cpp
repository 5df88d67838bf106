/*
 * Swings the object about z: Awake records the rest rotation, which Reset restores and from which
 * Play derives both ends of the swing.
 */
#include "foundation/animations/WiggleAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations {

void WiggleAnimation::Awake() { originalRotation_ = GetTransform().LocalEulerAngles(); }

void WiggleAnimation::Reset() { GetTransform().SetLocalEulerAngles(originalRotation_); }

void WiggleAnimation::Play(float angle, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type) {
  Prepare();
  kiln::Transform& transform = GetTransform();
  const kiln::Vector3 start{originalRotation_.x, originalRotation_.y, originalRotation_.z + angle};
  transform.SetLocalEulerAngles(start);
  // With a rest z of 10 and an angle of 15 the swing runs from 25 to 25 - 30 = -5.
  const kiln::Vector3 end{start.x, start.y, start.z - 2 * angle};
  animation_ = kiln::DoLocalRotate(transform, end, seconds);
  animation_.SetLoops(loopCount, type).SetEase(ease);
}

}  // namespace Corvane::Animations
