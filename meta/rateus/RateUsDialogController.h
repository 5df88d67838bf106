#pragma once
// The rate-us prompt. Offered from the configured level until the player chose to
// rate; every closing (the back key, the close button, and after either button)
// holds it back for LateTimeHour hours and reports "Close".
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RateUsDialogController : public BaseDialogController {
 public:
  static constexpr const char* kIdleAnimation = "idle";

  // Scene field: the animated icon.
  kiln::Ref<kiln::SkeletonGraphic> iconSkeletonGraphic;

  DialogType GetDialogType() const override { return DialogType::RateUs; }

  // The unlocked level id has reached OpenLevel, the player has not chosen to rate,
  // and the current UTC time is not before the stored delay date.
  static bool IsDialogAvailable();


  // Bound to the buttons.
  void OnRateClick();
  void OnLaterClick();
 protected:
  // The icon's looping idle and the "Show" report as it shows.
  void OnShowDialog() override;
  // Closing an open prompt moves the delay date to now + LateTimeHour and reports
  // "Close".
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
