#pragma once
// The terms-of-use acceptance; the back key cannot cancel it. Any close counts as
// accepting: the dialog is marked shown (its typed show operation opens it no more)
// and the acceptance is reported. The two link buttons only report their click.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class TermsOfUseDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::TermsOfUse; }
  bool IsCancelable() const override { return false; }

  // Bound to the link buttons.
  void OnTermsOfUseClick();
  void OnPrivacyPolicyClick();

 protected:
  // Closing accepts the terms: the prompt counts as shown from then on.
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
