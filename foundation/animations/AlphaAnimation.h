#pragma once
// A fade of the image on its object towards `targetAlpha`, from the alpha it had when
// the component was created, looping.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "foundation/animations/LoopingAnimation.h"

namespace Corvane::Animations {

class AlphaAnimation : public LoopingAnimation {
 public:
  float targetAlpha = 1;
  float duration = 1.5f;
  int loops = -1;
  kiln::Ease easeType = kiln::Ease::InOutSine;
  kiln::LoopType loopType = kiln::LoopType::Yoyo;

  void Play() { PlayOwn(); }
  void Play(float alpha, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type);
  void ResetScale() { Reset(); }

 protected:
  void Awake() override;
  void Reset() override;
  void PlayOwn() override { Play(targetAlpha, duration, loops, easeType, loopType); }

 private:
  float originalAlpha_ = 1;
};

}  // namespace Corvane::Animations
