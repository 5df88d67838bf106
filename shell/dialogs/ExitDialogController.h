#pragma once
// The exit prompt.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExitDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Exit; }
};

}  // namespace Corvane::Dialogs
