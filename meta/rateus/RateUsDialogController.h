#pragma once
// The rate-us prompt.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RateUsDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::RateUs; }
};

}  // namespace Corvane::Dialogs
