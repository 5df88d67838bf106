#pragma once
// The extra words found on the level.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExtraWordsDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::ExtraWords; }
};

}  // namespace Corvane::Dialogs
