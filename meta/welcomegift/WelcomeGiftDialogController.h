#pragma once
// The welcome gift. Opened through its typed show operation of DialogsManager; the
// gift and its views come with the welcome-gift feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class WelcomeGiftDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::WelcomeGift; }

  // Whether the gift may be offered now. Its level and restart rules come with the
  // welcome-gift feature; until then the gift is never available.
  static bool IsDialogAvailable();
};

}  // namespace Corvane::Dialogs
