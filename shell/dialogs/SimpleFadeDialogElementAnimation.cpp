/*
 * Sets the starting alpha in one step and builds the delayed fade to the target in another, both
 * through the same cached canvas group.
 */
#include "shell/dialogs/SimpleFadeDialogElementAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Dialogs {

// Remembers a failed lookup too, so a canvas group added after the first call is not noticed.
kiln::CanvasGroup* SimpleFadeDialogElementAnimation::Group() {
  if (!groupLooked_) {
    group_ = GetGameObject().GetComponent<kiln::CanvasGroup>();
    groupLooked_ = true;
  }
  return group_.Get();
}

kiln::Tween SimpleFadeDialogElementAnimation::GetTweenAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::CanvasGroup* group = Group()) sequence.Append(kiln::DoFade(*group, targetAlpha, AnimationDurationScaler));
  sequence.SetDelay(AnimationDelay);
  return sequence;
}

void SimpleFadeDialogElementAnimation::OnStartAnimation() {
  if (kiln::CanvasGroup* group = Group()) group->alpha = startAlpha;
}

}  // namespace Corvane::Dialogs
