#pragma once
// An aspect-ratio fitter for skeletal-animation graphics that also scales the
// object with the height of a driving rect: scale = originalScale x (that rect's
// height / originalRectSize height). Without the driving rect it does nothing on
// enable, not even the fitter's own step.
#include "engine/Object.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Utils {

class TendrilUIAspectRatioFitter : public kiln::AspectRatioFitter {
 public:
  kiln::Ref<kiln::RectTransform> rectTransform;
  kiln::Vector3 originalScale = kiln::Vector3::One();
  kiln::Vector2 originalRectSize{1, 1};

  bool IsScaleFixed() const { return static_cast<bool>(rectTransform); }

 protected:
  void OnEnable() override {
    if (!IsScaleFixed()) return;
    kiln::AspectRatioFitter::OnEnable();
    // A zero original height would scale by infinity: keep the original scale.
    float factor = originalRectSize.y != 0 ? rectTransform->Size().y / originalRectSize.y : 1.0f;
    GetTransform().SetLocalScale(originalScale * factor);
  }
};

}  // namespace Corvane::Utils
