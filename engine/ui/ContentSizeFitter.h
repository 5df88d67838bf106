#pragma once
// Sizes its own rect to its content: the minimum or preferred size the layout
// elements on the object report (a layout group's totals, a label's text).
#include "engine/Component.h"
#include "engine/ui/LayoutElement.h"

namespace kiln {

class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetDirty();
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fit(int axis);
};

}  // namespace kiln
