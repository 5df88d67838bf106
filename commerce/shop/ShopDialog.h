#pragma once
// The shop, opened as a dialog outside the main screen.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ShopDialog : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Shop; }

  // Moves the main screen's shop view into the dialog; the view comes with the shop.
  void ReInit() { kiln::Log::Info("[ShopDialog] ReInit"); }
};

}  // namespace Corvane::Dialogs
