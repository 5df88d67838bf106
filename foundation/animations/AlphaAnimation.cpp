/*
 * Fades the image on its own object between a remembered alpha and a target. Awake stores the
 * starting alpha, which both Play and Reset rely on, so it has to run before them. Without an
 * image no fade is created.
 */
#include "foundation/animations/AlphaAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"

namespace Corvane::Animations {

void AlphaAnimation::Awake() {
  if (auto* image = GetGameObject().GetComponent<kiln::Image>()) originalAlpha_ = image->Alpha();
}

void AlphaAnimation::Reset() {
  if (auto* image = GetGameObject().GetComponent<kiln::Image>()) image->SetAlpha(originalAlpha_);
}

void AlphaAnimation::Play(float alpha, float seconds, int loopCount, kiln::Ease ease, kiln::LoopType type) {
  Prepare();
  auto* image = GetGameObject().GetComponent<kiln::Image>();
  if (!image) return;
  // Starts from the stored alpha, not the current one, so a replay in mid-fade covers the full
  // range again.
  animation_ = kiln::DoFade(*image, alpha, seconds).From(originalAlpha_);
  animation_.SetLoops(loopCount, type).SetEase(ease);
}

}  // namespace Corvane::Animations
