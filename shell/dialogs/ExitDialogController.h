#pragma once
// The quit confirmation: "Quit" ends the application, any close keeps playing.
// Opened by the back key on the main screen and by the settings panel's exit button.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExitDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Exit; }

  // Shows, then reports "Show".
  void ShowDialog(DialogCallback onShowComplete) override;
  using BaseDialogController::CloseDialog;
  // While open: closes, then reports "Cancel".
  void CloseDialog(bool withAnimation) override;

  // Bound to the quit button: reports "Quit" and quits the application.
  void OnExitClick();
};

}  // namespace Corvane::Dialogs
