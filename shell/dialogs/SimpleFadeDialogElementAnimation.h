#pragma once
// Fades the element's canvas group from startAlpha to targetAlpha. The fade carries
// AnimationDelay as its own leading delay as well, so inside the dialog's sequence
// it begins at twice that delay.
#include "engine/ui/CanvasGroup.h"
#include "shell/dialogs/BaseDialogElementAnimation.h"

namespace Corvane::Dialogs {

class SimpleFadeDialogElementAnimation : public BaseDialogElementAnimation {
 public:
  float startAlpha = 0.0f;
  float targetAlpha = 1.0f;

  kiln::Tween GetTweenAnimation() override;
  void OnStartAnimation() override;

 private:
  kiln::CanvasGroup* Group();

  kiln::Ref<kiln::CanvasGroup> group_;
  bool groupLooked_ = false;
};

}  // namespace Corvane::Dialogs
