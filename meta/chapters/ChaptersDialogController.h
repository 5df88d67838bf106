#pragma once
// The chapters map. Cancelable in its default mode; the mode that presents a newly
// unlocked chapter comes with the chapters feature.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ChaptersDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Chapters; }
};

}  // namespace Corvane::Dialogs
