#pragma once
// Pops the element in: from scale (0, 0, 1) up to (1, 1, 1) over 0.15 D, then a scale
// punch together with a position punch, each over 0.25 D.
#include "engine/Math.h"
#include "shell/dialogs/BaseDialogElementAnimation.h"

namespace Corvane::Dialogs {

class SimplePunchDialogElementAnimation : public BaseDialogElementAnimation {
 public:
  kiln::Vector3 ScalePunchValues{0.2f, 0.2f, 1.0f};
  kiln::Vector3 PositionPunchValues{0.0f, 10.0f, 0.0f};

  kiln::Tween GetTweenAnimation() override;
  void OnStartAnimation() override;
};

}  // namespace Corvane::Dialogs
