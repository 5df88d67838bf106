#pragma once
// Grows the element from scale (0, 0, 1) past its target to 1.1 x targetScale over
// 0.7 D, then settles on targetScale over 0.3 D.
#include "engine/Math.h"
#include "shell/dialogs/BaseDialogElementAnimation.h"

namespace Corvane::Dialogs {

class SimpleScaleDialogElementAnimation : public BaseDialogElementAnimation {
 public:
  kiln::Vector3 targetScale{1.0f, 1.0f, 1.0f};

  kiln::Tween GetTweenAnimation() override;
  void OnStartAnimation() override;
};

}  // namespace Corvane::Dialogs
