/*
 * Rescales an effect from the pair recorded by FixScale, a rectangle size and the local scale that
 * went with it. Working from that pair and not from the current scale keeps repeated updates from
 * compounding.
 */
#include "foundation/effects/VfxUIScaler.h"

#include "engine/Log.h"

namespace Corvane::Views::VFX {

void VfxUIScaler::FixScale() {
  if (!rectTransform) return;
  originalRectSize = rectTransform->Size();
  originalScale = GetTransform().LocalScale();
}

bool VfxUIScaler::IsScaleFixed() const {
  return originalScale.x != 0 || originalScale.y != 0 || originalScale.z != 0;
}

void VfxUIScaler::UpdateScale() {
  if (!rectTransform) return;
  if (originalRectSize.x == 0 || originalRectSize.y == 0) {
    // A zero recorded size has no meaningful ratio; keep the scale rather than make it infinite.
    kiln::Log::Warning("[VfxUIScaler] " + GetGameObject().Name() + " has a zero recorded size; scale left as it is");
    return;
  }
  kiln::Vector2 size = rectTransform->Size();
  // Recorded size 100 by 50 and scale (2, 2): a rectangle now 150 by 50 gives (2 * 150 / 100, 2 *
  // 50 / 50, 0) = (3, 2, 0).
  GetTransform().SetLocalScale(
      {originalScale.x * size.x / originalRectSize.x, originalScale.y * size.y / originalRectSize.y, 0});
}

void VfxUIScaler::OnEnable() {
  if (IsScaleFixed()) UpdateScale();
}

}  // namespace Corvane::Views::VFX
