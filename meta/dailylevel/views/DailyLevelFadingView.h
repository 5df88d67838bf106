#pragma once
// A daily-level view that fades in and out as a whole: showing sets alpha 0, turns
// the view on and fades to 1; hiding fades to 0 and then turns it off.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelFadingView : public kiln::Component {
 public:
  static constexpr float kFadeDuration = 0.3f;

  // Scene field.
  kiln::Ref<kiln::CanvasGroup> panelCanvasGroup;

  kiln::Tween ShowView();
  kiln::Tween HideView();
  // At once: alpha 1 and on, or alpha 0 and off.
  void SetShown(bool shown);
};

}  // namespace Corvane::Modules::DailyLevel::Views
