#pragma once
// A pulse of the object's local scale towards `scaleMultiplier` times its initial
// scale (taken on the first play), looping. Playing again starts from the initial
// scale, so pulses never compound.
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

class ScaleAnimation : public LoopingAnimation {
 public:
  kiln::Vector3 scaleMultiplier{1.1f, 0.9f, 1};
  float delay = 0;
  float duration = 1.5f;
  int loops = -1;
  kiln::Ease easeType = kiln::Ease::InOutSine;
  kiln::LoopType loopType = kiln::LoopType::Yoyo;

  void Play() { PlayOwn(); }
  void Play(kiln::Vector3 multiplier, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type, float startDelay);
  void ResetScale() { Reset(); }
  kiln::Vector3 OriginalScale() const { return originalScale_; }

 protected:
  void Reset() override;
  void PlayOwn() override { Play(scaleMultiplier, duration, loops, easeType, loopType, delay); }

 private:
  kiln::Vector3 originalScale_{0, 0, 0};
};

}  // namespace Corvane::Animations
