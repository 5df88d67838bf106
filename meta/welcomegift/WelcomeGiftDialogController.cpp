#include "meta/welcomegift/WelcomeGiftDialogController.h"

#include "engine/Log.h"

namespace Corvane::Dialogs {

bool WelcomeGiftDialogController::IsDialogAvailable() {
  kiln::Log::Info("[WelcomeGiftDialogController] IsDialogAvailable asked; the gift is not offered yet");
  return false;
}

}  // namespace Corvane::Dialogs
