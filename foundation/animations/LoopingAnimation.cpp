#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

void LoopingAnimation::Stop() {
  Reset();
  if (_animation.IsActive()) {
    _animation.Complete();
    _animation.Kill();
  }
  _animation = kiln::Tween();
}

void LoopingAnimation::Prepare() {
  if (_animation.IsActive())
    Stop();
  else
    Reset();
}

void LoopingAnimation::OnEnable() {
  if (playOnEnable) PlayOwn();
}

void LoopingAnimation::OnDisable() { Stop(); }

}  // namespace Corvane::Animations
