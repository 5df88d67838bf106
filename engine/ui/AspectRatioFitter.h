#pragma once
// Keeps its rect at `aspectRatio` (width / height): one side follows the other, or
// the rect fits inside or covers its parent. Ratios are kept at 0.001 or above.
// Derived fitters run this one's enable step by calling AspectRatioFitter::OnEnable.
#include "engine/Component.h"
#include "engine/ui/LayoutElement.h"

namespace kiln {

class AspectRatioFitter : public Component, public ILayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  void SetDirty();
  // Applies the ratio now.
  void UpdateRect();
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kiln
