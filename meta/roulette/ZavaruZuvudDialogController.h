#pragma once
// The character-bonus roulette. Its lock during a spin comes with the roulette.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ZavaruZuvudDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::ZavaruZuvud; }
};

}  // namespace Corvane::Dialogs
