/*
 * Builds the tween to TargetRotation in the chosen rotate mode; the base class adds its delay,
 * ease and loops.
 */
#include "foundation/animations/ui/UIRotateAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations::UI {

kiln::Tween UIRotateAnimation::GetAnimation() {
  return kiln::DoLocalRotate(GetTransform(), TargetRotation, Duration, rotateMode_);
}

}  // namespace Corvane::Animations::UI
