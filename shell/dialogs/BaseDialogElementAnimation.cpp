/*
 * Looks the element's rectangle up on first use and hands out the remembered one, even a null,
 * afterwards.
 */
#include "shell/dialogs/BaseDialogElementAnimation.h"

#include "engine/GameObject.h"

namespace Corvane::Dialogs {

kiln::RectTransform* BaseDialogElementAnimation::Rect() {
  // The flag, not the pointer, marks the lookup as done, so a miss is remembered too.
  if (!rectLooked_) {
    rect_ = GetGameObject().GetComponent<kiln::RectTransform>();
    rectLooked_ = true;
  }
  return rect_.Get();
}

}  // namespace Corvane::Dialogs
