#pragma once
// The terms-of-use prompt; the back key cannot cancel it.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class TermsOfUseDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::TermsOfUse; }
  bool IsCancelable() const override { return false; }
};

}  // namespace Corvane::Dialogs
