/*
 * Makes an object breathe by stretching one axis while squeezing the other, then reversing it.
 * Each breath is a sequence of two relative scale tweens, and its completion restores the initial
 * scale and starts the next. Enabling the component first kills a running breath, so two never run
 * together.
 */
#include "foundation/animations/BreatheAnimation.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Animations {

kiln::Transform* BreatheAnimation::CachedTransform() {
  // The first call also records the initial scale, so it must come before any tween has changed
  // it. OnEnable ensures this by going through KillAnimation first.
  if (!transform_) {
    transform_ = &GetTransform();
    initScale_ = transform_->LocalScale();
  }
  return transform_;
}

void BreatheAnimation::OnEnable() {
  KillAnimation();
  PlayAnimation(RandomDelay ? kiln::Random::Range(0.0f, AnimationDuration / 2) : 0.0f);
}

void BreatheAnimation::KillAnimation() {
  // Finds the sequence by the id that PlayAnimation gives it; the two ids must stay the same.
  kiln::Tweening::Kill(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  CachedTransform()->SetLocalScale(initScale_);
}

void BreatheAnimation::PlayAnimation(float delay) {
  kiln::Transform& transform = *CachedTransform();
  const float half = AnimationDuration / 2;
  auto step = [&](float sx, float sy) {
    // Relative steps add to the current scale. With Force (0.1, 0.2), widen adds 0.1 to x and
    // takes 0.2 from y, and narrow undoes both.
    return kiln::DoScale(transform, kiln::Vector3{sx, sy, 0}, half).SetRelative().SetEase(kiln::Ease::InOutSine);
  };
  kiln::Tween widen = step(Force.x, -Force.y);
  kiln::Tween narrow = step(-Force.x, Force.y);
  kiln::Sequence breath = kiln::Tweening::NewSequence();
  breath.SetId(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  breath.SetDelay(delay);
  breath.Append(InverseAnimation ? narrow : widen);
  breath.Append(InverseAnimation ? widen : narrow);
  // The callback holds a Ref and tests it, since the component may be gone when the breath ends.
  kiln::Ref<BreatheAnimation> self = this;
  breath.OnComplete([self] {
    if (BreatheAnimation* breathe = self.Get()) {
      // The steps cancel out; rounding must not creep in over many breaths.
      breathe->CachedTransform()->SetLocalScale(breathe->initScale_);
      // Only the first breath after enabling can be delayed; the later ones follow at once.
      breathe->PlayAnimation(0);
    }
  });
}

}  // namespace Corvane::Animations
