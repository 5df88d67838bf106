#pragma once
// Rejection confirmations.
// Least form: no rejection kind may show yet (their cooldowns and texts come with the
// offers), so every try answers false and the caller goes on without one.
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

  // Opens the rejection confirmation of the kind for the bundle when that kind may
  // show now (out: the dialog) and answers true; otherwise out null and false.
  bool TryShowRejectionConfirmationDialog(Corvane::Modules::Offers::RejectionDialogType type,
                                          const Corvane::Modules::Shop::StoreBundleItem& rejectionBundle,
                                          std::function<void(bool)> onAccept, std::function<void()> onReject,
                                          Corvane::Dialogs::BaseDialogController*& dialog) const;
};

KILN_FIELDS(ConfirmationDialogSettings)

}  // namespace Corvane::Models::Data::Settings::ConfirmationDialog
