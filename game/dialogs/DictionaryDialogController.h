#pragma once
// The dictionary of the words found on the level.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DictionaryDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Dictionary; }
};

}  // namespace Corvane::Dialogs
