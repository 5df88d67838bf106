#pragma once
// The daily-level introduction.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DailyLevelIntroDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::DailyLevelIntro; }
};

}  // namespace Corvane::Dialogs
