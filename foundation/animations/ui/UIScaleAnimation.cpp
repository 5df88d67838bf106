/*
 * Builds the tween to TargetScale, which sets x and y only; z is 0 at both ends.
 */
#include "foundation/animations/ui/UIScaleAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"

namespace Corvane::Animations::UI {

kiln::Tween UIScaleAnimation::GetAnimation() {
  return kiln::DoScale(GetTransform(), kiln::Vector3{TargetScale.x, TargetScale.y, 0}, Duration);
}

}  // namespace Corvane::Animations::UI
