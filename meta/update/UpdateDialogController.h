#pragma once
// The update prompt.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class UpdateDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Update; }
};

}  // namespace Corvane::Dialogs
