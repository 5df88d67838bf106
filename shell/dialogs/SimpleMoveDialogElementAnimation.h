#pragma once
// Moves the element's anchored position from StartAnchoredPosition to
// FinishAnchoredPosition, the target lowered by the safe area's top inset when
// useSafeAreaHeight. The move carries AnimationDelay as its own leading delay as
// well, so inside the dialog's sequence it begins at twice that delay.
#include "engine/Math.h"
#include "shell/dialogs/BaseDialogElementAnimation.h"

namespace Corvane::Dialogs {

class SimpleMoveDialogElementAnimation : public BaseDialogElementAnimation {
 public:
  kiln::Vector2 StartAnchoredPosition{};
  kiln::Vector2 FinishAnchoredPosition{};
  bool useSafeAreaHeight = false;

  kiln::Tween GetTweenAnimation() override;
  void OnStartAnimation() override;
};

}  // namespace Corvane::Dialogs
