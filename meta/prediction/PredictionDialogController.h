#pragma once
// The prediction of the day, a receive-items dialog. Its hint, quote and button views
// and its sounds come with the prediction feature.
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class PredictionDialogController : public ReceiveItemsDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::Prediction; }
};

}  // namespace Corvane::Dialogs
