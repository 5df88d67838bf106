/*
 * Shows a coin reward and pays it out when the dialog closes; InitializeDialog must run before
 * each showing, since it stores the amount and callback and clears the paid flag.
 */
#include "meta/rewards/RewardDialogController.h"

#include "meta/rewards/CoinsGift.h"

namespace Corvane::Dialogs {

void RewardDialogController::InitializeDialog(int coins, const std::string& messageKey, std::function<void()> onClose) {
  coins_ = coins;
  messageKey_ = messageKey;
  onClose_ = std::move(onClose);
  handedOut_ = false;
  if (auto* message = messageLabel.Get()) message->SetKey(messageKey);
  if (kiln::RichTextLabel* amount = coinsAmountText.Get()) amount->SetText(std::to_string(coins));
}

void RewardDialogController::OnCloseDialog() {
  if (!handedOut_) {
    // Set before the callback runs, so a callback that closes this dialog again cannot pay twice.
    handedOut_ = true;
    if (auto onClose = std::move(onClose_)) onClose();
    onClose_ = nullptr;
    // The offer wall is an extra-coins offer: its coins are reported under that source.
    Corvane::Modules::Rewards::CoinsGift::HandOut(
        coins_, coinsTransform.Get(), Corvane::Modules::Analytics::AnalyticsController::ResourceId::ExtraCoinsOffer);
  }
}

}  // namespace Corvane::Dialogs
