#pragma once
// The game's motion figures (speeds, delays per distance, distances in cell widths)
// are given in world units of a camera canvas at 100 reference pixels per unit. The
// UI here lives in screen pixels, so a distance is converted through the scale of
// the canvas the objects sit on (the lossy scale of a reference transform).
#include "engine/Math.h"
#include "engine/Transform.h"

namespace Corvane::Views::VFX {

struct BoardUnits {
  static constexpr float kReferencePixelsPerUnit = 100;

  // Screen pixels to world units for objects scaled like `reference`.
  static float ToUnits(float pixels, const kiln::Transform* reference) {
    float scale = reference ? reference->LossyScale().x : 1;
    if (scale <= 0) scale = 1;
    return pixels / (scale * kReferencePixelsPerUnit);
  }
  static float Distance(kiln::Vector3 a, kiln::Vector3 b, const kiln::Transform* reference) {
    return ToUnits(kiln::Vector3::Distance(a, b), reference);
  }
  // World units back to screen pixels.
  static float ToPixels(float units, const kiln::Transform* reference) {
    float scale = reference ? reference->LossyScale().x : 1;
    if (scale <= 0) scale = 1;
    return units * scale * kReferencePixelsPerUnit;
  }
};

}  // namespace Corvane::Views::VFX
