#pragma once
// Grows the element from StartScale to TargetScale when enabled; the scale stays
// where the tween left it.
#include "engine/Math.h"
#include "foundation/animations/ui/BaseUIAnimation.h"

namespace Corvane::Animations::UI {

class UIScaleAnimation : public BaseUIAnimation {
 public:
  kiln::Vector2 StartScale{0, 0};
  kiln::Vector2 TargetScale{1, 1};

 protected:
  void BeforeEnable() override { GetTransform().SetLocalScale({StartScale.x, StartScale.y, 0}); }
  kiln::Tween GetAnimation() override;
};

}  // namespace Corvane::Animations::UI
