#pragma once
// The daily-level tutorial; shown once.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DailyLevelTutorialDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::DailyLevelTutorial; }
};

}  // namespace Corvane::Dialogs
