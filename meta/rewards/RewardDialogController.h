#pragma once
// The offer-wall reward.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <functional>
#include <string>

#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RewardDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Reward; }

  // Keeps the amount, the message key and the close callback.
  void InitializeDialog(int coins, const std::string& messageKey, std::function<void()> onClose) {
    coins_ = coins;
    messageKey_ = messageKey;
    onClose_ = std::move(onClose);
    kiln::Log::Info("[RewardDialogController] InitializeDialog: " + std::to_string(coins) + " " + messageKey);
  }
  int Coins() const { return coins_; }
  const std::string& MessageKey() const { return messageKey_; }

 private:
  int coins_ = 0;
  std::string messageKey_;
  std::function<void()> onClose_;
};

}  // namespace Corvane::Dialogs
