#pragma once
// The quest dialog. Its refusal of the back key while the current quest is completed
// comes with the quests.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class QuestDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Quest; }
};

}  // namespace Corvane::Dialogs
