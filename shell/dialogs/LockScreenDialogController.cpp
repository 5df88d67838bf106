/*
 * Calls the completion callback before returning an empty sequence, so the caller's completion
 * code has already run when it receives that sequence.
 */
#include "shell/dialogs/LockScreenDialogController.h"

#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs {

kiln::Sequence LockScreenDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  if (onShowComplete) onShowComplete(this);
  return kiln::Tweening::NewSequence();
}

kiln::Sequence LockScreenDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  if (onCloseComplete) onCloseComplete();
  return kiln::Tweening::NewSequence();
}

}  // namespace Corvane::Dialogs
