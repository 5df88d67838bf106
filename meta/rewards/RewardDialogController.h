#pragma once
// The coin reward of the offer wall. Any close first calls the caller's close
// callback, then hands the coins out once per opening: added silently, flown from the
// coin icon and reported as a reward of the extra-coins offer.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/LocalizedComponent.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RewardDialogController : public BaseDialogController {
 public:
  // Scene fields.
  kiln::Ref<Extensions::Localization::LocalizedComponent> messageLabel;
  kiln::Ref<kiln::RichTextLabel> coinsAmountText;
  kiln::Ref<kiln::Transform> coinsTransform;

  DialogType GetDialogType() const override { return DialogType::Reward; }

  // Keeps the amount and the close callback; shows the message of the key and the amount.
  void InitializeDialog(int coins, const std::string& messageKey, std::function<void()> onClose);
  int Coins() const { return coins_; }
  const std::string& MessageKey() const { return messageKey_; }


 private:
  int coins_ = 0;
  std::string messageKey_;
  std::function<void()> onClose_;
  bool handedOut_ = false;
 protected:
  // The first close of a showing hands the coins out.
  void OnCloseDialog() override;
};

}  // namespace Corvane::Dialogs
