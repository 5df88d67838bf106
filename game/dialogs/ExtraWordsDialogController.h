#pragma once
// The extra words found on the level.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <functional>

#include "engine/Event.h"
#include "engine/Transform.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExtraWordsDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::ExtraWords; }

  // The player collects the extra words' coins: where the coins fly from, and what
  // to call once they have landed.
  kiln::Event<kiln::Transform*, std::function<void()>> ReceiveCoins;
  // A rewarded video for doubling the extra words has finished.
  kiln::Event<> RewardedFinished;
};

}  // namespace Corvane::Dialogs
