#pragma once
// The update prompt: "Update" opens the store page and leaves the dialog open; any
// close closes it and reports the close.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class UpdateDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Update; }


  // Bound to the update button.
  void OnUpdateClick();
 protected:
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
