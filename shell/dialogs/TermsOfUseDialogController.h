#pragma once
// The terms-of-use prompt; the back key cannot cancel it. Once it closes it counts as
// shown, and its typed show operation opens it no more.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Dialogs {

class TermsOfUseDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::TermsOfUse; }
  bool IsCancelable() const override { return false; }

 protected:
  void OnCloseDialog() override { DialogsHelper::SetDialogShown(DialogType::TermsOfUse, true); }
};

}  // namespace Corvane::Dialogs
