#pragma once
// The quit confirmation: "Quit" ends the application, any close keeps playing.
// Opened by the back key on the main screen and by the settings panel's exit button.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExitDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Exit; }


  // Bound to the quit button: reports "Quit" and quits the application.
  void OnExitClick();
 protected:
  // Reports "Show" as it shows.
  void OnShowDialog() override;
  // Closing an open prompt reports "Cancel".
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
