#pragma once
// The piggy bank.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class PiggyBankDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::PiggyBank; }
};

}  // namespace Corvane::Dialogs
