#pragma once
// A drift of the object round a circle of `radius` about its initial local position
// (taken on the first play): placed on the circle's left, then through its top,
// right and bottom and back, forever.
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

class CircularMoveAnimation : public LoopingAnimation {
 public:
  float radius = 10;
  float duration = 1.5f;
  kiln::Ease easeType = kiln::Ease::Linear;

  void Play() { PlayOwn(); }
  void Play(float circleRadius, float seconds, kiln::Ease ease);
  void ResetPosition() { Reset(); }

 protected:
  void Reset() override;
  void PlayOwn() override { Play(radius, duration, easeType); }

 private:
  kiln::Vector3 originalPosition_{0, 0, 0};
};

}  // namespace Corvane::Animations
