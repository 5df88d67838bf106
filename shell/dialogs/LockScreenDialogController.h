#pragma once
// An invisible full-screen dialog that swallows every touch while an animation must
// not be disturbed. It opens and closes within the call that starts it; standing on
// the stack and not cancelable, it also swallows the back key while it is up.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class LockScreenDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::LockScreen; }
  bool IsNeedLock() const override { return false; }
  bool IsCancelable() const override { return false; }

  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;
};

}  // namespace Corvane::Dialogs
