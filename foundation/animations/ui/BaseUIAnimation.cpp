/*
 * Plays the tween that a subclass builds in GetAnimation, adding the shared delay, ease, id and
 * loop count; the id lets KillAnimation find it without a stored handle.
 */
#include "foundation/animations/ui/BaseUIAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Animations::UI {

kiln::RectTransform* BaseUIAnimation::Rect() {
  if (!transform_) transform_ = kiln::GetRectTransform(GetGameObject());
  return transform_;
}

void BaseUIAnimation::PlayAnimation() {
  kiln::Tween tween = GetAnimation();
  tween.SetDelay(Delay).SetEase(Ease).SetId(kiln::TweenId(static_cast<const kiln::Object*>(this))).SetLoops(Loops);
}

void BaseUIAnimation::KillAnimation() { kiln::Tweening::Kill(kiln::TweenId(static_cast<const kiln::Object*>(this))); }

void BaseUIAnimation::OnEnable() {
  BeforeEnable();
  // Ends a tween still carrying this id, so that two do not drive the element at once.
  KillAnimation();
  PlayAnimation();
}

void BaseUIAnimation::OnDisable() {
  BeforeDisable();
  KillAnimation();
}

}  // namespace Corvane::Animations::UI
