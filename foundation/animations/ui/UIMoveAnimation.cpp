/*
 * Records the anchored position before the base class starts the tween, so that the restore on
 * disable returns to the unmoved place.
 */
#include "foundation/animations/ui/UIMoveAnimation.h"

#include "engine/tween/UiShortcuts.h"

namespace Corvane::Animations::UI {

void UIMoveAnimation::BeforeEnable() {
  if (auto* rect = Rect()) startPosition_ = rect->AnchoredPosition();
}

void UIMoveAnimation::BeforeDisable() {
  if (auto* rect = Rect()) rect->SetAnchoredPosition(startPosition_);
}

kiln::Tween UIMoveAnimation::GetAnimation() {
  kiln::RectTransform* rect = Rect();
  kiln::RectTransform* by = MoveAnchore.Get();
  if (!rect || !by) return kiln::Tween();
  // Relative: from (10, 20) with MoveAnchore at (5, 0) it ends at (15, 20).
  return kiln::DoAnchorPos(*rect, by->AnchoredPosition(), Duration).SetRelative();
}

}  // namespace Corvane::Animations::UI
