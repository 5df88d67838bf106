#pragma once
// The one-time welcome gift of coins. Any close hands the gift out once: the shown
// flag is stored before the coins, so neither a second close nor a restart (nor a
// kill between the two writes) can grant it twice.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class WelcomeGiftDialogController : public BaseDialogController {
 public:
  // Scene fields.
  kiln::Ref<kiln::RichTextLabel> coinsAmountText;
  kiln::Ref<kiln::Transform> coinsIcon;

  DialogType GetDialogType() const override { return DialogType::WelcomeGift; }

  // False below the gift's level; true when the gift needs no restart; otherwise the
  // after-restart test of DialogsHelper, which stamps the session of the first try.
  static bool IsDialogAvailable();


 private:
  void HandOut();

  bool handedOut_ = false;
 protected:
  // The amount label shows the gift's coins.
  void OnShowDialog() override;
  // Closing an open gift not yet granted marks it shown, adds its coins silently,
  // flies them from the coin icon and reports the grant.
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
