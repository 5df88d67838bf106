#pragma once
// What the daily-level chest holds.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DailyLevelChestInfoDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::DailyLevelChestInfo; }
};

}  // namespace Corvane::Dialogs
