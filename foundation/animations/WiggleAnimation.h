#pragma once
// A swing of the object's rotation between +`wiggleAngle` and -`wiggleAngle` degrees
// about z around the rotation it had when created, looping.
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

class WiggleAnimation : public LoopingAnimation {
 public:
  float wiggleAngle = 15;
  float duration = 1.5f;
  int loops = -1;
  kiln::Ease easeType = kiln::Ease::InOutSine;
  kiln::LoopType loopType = kiln::LoopType::Yoyo;

  void Play() { PlayOwn(); }
  void Play(float angle, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type);
  void ResetRotation() { Reset(); }

 protected:
  void Awake() override;
  void Reset() override;
  void PlayOwn() override { Play(wiggleAngle, duration, loops, easeType, loopType); }

 private:
  kiln::Vector3 originalRotation_{0, 0, 0};
};

}  // namespace Corvane::Animations
