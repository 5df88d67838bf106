#pragma once
// A piece of a dialog's show animation, placed on any object inside the dialog
// template. The dialog inserts every element's tween into its show sequence at the
// element's AnimationDelay and plays the whole sequence forwards on open and
// backwards on close.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Dialogs {

class BaseDialogElementAnimation : public kiln::Component {
 public:
  // Seconds the element's tween lasts (D).
  float AnimationDurationScaler = 1.0f;
  // Seconds into the dialog's sequence at which the element's tween is inserted.
  float AnimationDelay = 0.0f;

  // A new tween of the element, for the dialog's sequence.
  virtual kiln::Tween GetTweenAnimation() = 0;
  // Puts the element into its start state.
  virtual void OnStartAnimation() = 0;

 protected:
  // The element's layout rectangle, looked up once.
  kiln::RectTransform* Rect();

 private:
  kiln::Ref<kiln::RectTransform> rect_;
  bool rectLooked_ = false;
};

}  // namespace Corvane::Dialogs
