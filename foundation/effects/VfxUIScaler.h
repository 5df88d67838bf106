#pragma once
// Keeps a particle effect that lives inside the UI at the size its designer gave it
// when its UI rectangle changes size: the recorded scale is stretched by how much the
// rectangle grew along each axis. The recorded sizes must not be zero.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Views::VFX {

class VfxUIScaler : public kiln::Component {
 public:
  // Scene-assigned.
  kiln::Ref<kiln::RectTransform> rectTransform;
  // Recorded at design time (FixScale) and serialised.
  kiln::Vector3 originalScale{0, 0, 0};
  kiln::Vector2 originalRectSize{0, 0};

  // Records the rectangle's current size and the current local scale.
  void FixScale();
  // Whether a scale was recorded (originalScale is not the zero vector).
  bool IsScaleFixed() const;
  // Scale = recorded scale times current size over recorded size, per axis; z is 0.
  void UpdateScale();

 protected:
  void OnEnable() override;
};

}  // namespace Corvane::Views::VFX
