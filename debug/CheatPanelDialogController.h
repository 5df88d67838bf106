#pragma once
// The developers' cheat panel.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class CheatPanelDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::CheatPanel; }
};

}  // namespace Corvane::Dialogs
