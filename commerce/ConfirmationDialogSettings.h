#pragma once
// Rejection confirmations.
// Its members come with the feature that reads them; the registry already layers it.
#include <functional>

#include "commerce/offers/RejectionDialogType.h"
#include "commerce/store/StoreBundleItem.h"
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Dialogs {
class BaseDialogController;
}

namespace Corvane::Models::Data::Settings::ConfirmationDialog {

namespace Base = Corvane::Models::Data::Settings::Base;

class ConfirmationDialogSettings : public Base::RemoteConfigSettings<ConfirmationDialogSettings> {
 public:
  ConfirmationDialogSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_confirmation_dialog_settings", false, ""}) {}

  // Shows the rejection confirmation of the kind for the bundle: true and the dialog
  // when it opened. Least form until the confirmations arrive: it never opens, so the
  // caller goes on without one.
  bool TryShowRejectionConfirmationDialog(Corvane::Modules::Offers::RejectionDialogType type,
                                          const Corvane::Modules::Shop::StoreBundleItem& bundle,
                                          std::function<void(bool)> onSuccess, std::function<void()> onReject,
                                          Corvane::Dialogs::BaseDialogController*& dialog) const {
    (void)type, (void)bundle, (void)onSuccess, (void)onReject;
    dialog = nullptr;
    return false;
  }
};

KILN_FIELDS(ConfirmationDialogSettings)

}  // namespace Corvane::Models::Data::Settings::ConfirmationDialog
