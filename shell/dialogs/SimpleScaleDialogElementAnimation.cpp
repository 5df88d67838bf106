/*
 * Starts the element at zero size and builds a growth that overshoots before settling.
 */
#include "shell/dialogs/SimpleScaleDialogElementAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs {

kiln::Tween SimpleScaleDialogElementAnimation::GetTweenAnimation() {
  kiln::Transform& transform = GetTransform();
  const float d = AnimationDurationScaler;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The two shares add up to D: with D = 0.5 and a target of 2, it reaches 2.2 after 0.35 and 2
  // after another 0.15.
  sequence.Append(kiln::DoScale(transform, targetScale * 1.1f, 0.7f * d));
  sequence.Append(kiln::DoScale(transform, targetScale, 0.3f * d));
  return sequence;
}

void SimpleScaleDialogElementAnimation::OnStartAnimation() { GetTransform().SetLocalScale({0, 0, 1}); }

}  // namespace Corvane::Dialogs
