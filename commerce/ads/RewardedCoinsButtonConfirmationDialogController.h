#pragma once
// The confirmation of the rewarded-coins button.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RewardedCoinsButtonConfirmationDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::RewardedCoinsButtonConfirmation; }
};

}  // namespace Corvane::Dialogs
