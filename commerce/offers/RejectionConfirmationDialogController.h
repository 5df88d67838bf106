#pragma once
// The confirmation asked before an offer is turned down.
// Opened through its typed show operation of DialogsManager; its content comes with
// its feature.
#include <functional>
#include <string>

#include "commerce/offers/RejectionDialogType.h"
#include "commerce/offers/SaleOffersSet.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Log.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class RejectionConfirmationDialogController : public BaseDialogController {
 public:
  DialogType GetDialogType() const override { return DialogType::RejectionConfirmation; }

  // For a bundle: the accept callback hears whether it was bought, the reject callback
  // that the player turned it down.
  void InitializeDialog(Corvane::Modules::Offers::RejectionDialogType dialogType,
                        const Corvane::Modules::Shop::StoreBundleItem* rejectionBundle,
                        std::function<void(bool)> getButtonActionOnSuccess, std::function<void()> actionOnReject) {
    dialogType_ = dialogType;
    kiln::Log::Info("[RejectionConfirmationDialogController] InitializeDialog: " + kiln::EnumName(dialogType) +
                    (rejectionBundle ? " " + rejectionBundle->Id : std::string()));
    onSuccess_ = std::move(getButtonActionOnSuccess);
    onReject_ = std::move(actionOnReject);
  }
  // For an offers set: the callback hears the dialog when its button is pressed.
  void InitializeDialog(Corvane::Modules::Offers::RejectionDialogType dialogType,
                        const Corvane::Modules::Offers::SaleOffersSet& rejectionOffersSet,
                        std::function<void(RejectionConfirmationDialogController*)> getButtonAction) {
    dialogType_ = dialogType;
    kiln::Log::Info("[RejectionConfirmationDialogController] InitializeDialog: " + kiln::EnumName(dialogType) + " " +
                    rejectionOffersSet.DialogId);
    onButton_ = std::move(getButtonAction);
  }
  Corvane::Modules::Offers::RejectionDialogType GetRejectionDialogType() const { return dialogType_; }

 private:
  Corvane::Modules::Offers::RejectionDialogType dialogType_ = Corvane::Modules::Offers::RejectionDialogType::None;
  std::function<void(bool)> onSuccess_;
  std::function<void()> onReject_;
  std::function<void(RejectionConfirmationDialogController*)> onButton_;
};

}  // namespace Corvane::Dialogs
