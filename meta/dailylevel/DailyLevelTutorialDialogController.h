#pragma once
// The daily-level tutorial; shown once: it records itself as shown as it shows.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Dialogs {

class DailyLevelTutorialDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::DailyLevelTutorial; }

 protected:
  void OnShowDialog() override { DialogsHelper::SetDialogShown(DialogType::DailyLevelTutorial, true); }
};

}  // namespace Corvane::Dialogs
