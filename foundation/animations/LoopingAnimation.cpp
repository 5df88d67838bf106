/*
 * Wraps the stop and enable steps of a looping tween around the subclass's Reset and PlayOwn,
 * leaving animation_ an empty handle after Stop.
 */
#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

void LoopingAnimation::Stop() {
  Reset();
  if (animation_.IsActive()) {
    animation_.Complete();
    animation_.Kill();
  }
  animation_ = kiln::Tween();
}

void LoopingAnimation::Prepare() {
  if (animation_.IsActive())
    Stop();
  else
    Reset();
}

void LoopingAnimation::OnEnable() {
  if (playOnEnable) PlayOwn();
}

void LoopingAnimation::OnDisable() { Stop(); }

}  // namespace Corvane::Animations
