/*
 * Starts the element at zero size, then builds its growth and punches, with each duration scaled
 * by AnimationDurationScaler.
 */
#include "shell/dialogs/SimplePunchDialogElementAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs {

kiln::Tween SimplePunchDialogElementAnimation::GetTweenAnimation() {
  kiln::Transform& transform = GetTransform();
  const float d = AnimationDurationScaler;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.Append(kiln::DoScale(transform, kiln::Vector3{1, 1, 1}, 0.15f * d));
  sequence.Append(kiln::DoPunchScale(transform, ScalePunchValues, 0.25f * d, 10, 1));
  // Join runs this beside the scale punch, not after it, so with D = 0.5 the total is 0.075 +
  // 0.125 = 0.2.
  sequence.Join(kiln::DoPunchPosition(transform, PositionPunchValues, 0.25f * d, 10, 1));
  return sequence;
}

void SimplePunchDialogElementAnimation::OnStartAnimation() { GetTransform().SetLocalScale({0, 0, 1}); }

}  // namespace Corvane::Dialogs
