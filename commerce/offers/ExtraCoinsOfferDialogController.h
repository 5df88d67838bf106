#pragma once
// The extra-coins offer.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ExtraCoinsOfferDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::ExtraCoinsOffer; }
};

}  // namespace Corvane::Dialogs
