#pragma once
// Rejection confirmations.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::ConfirmationDialog {

namespace Base = Corvane::Models::Data::Settings::Base;

class ConfirmationDialogSettings : public Base::RemoteConfigSettings<ConfirmationDialogSettings> {
 public:
  ConfirmationDialogSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_confirmation_dialog_settings", false, ""}) {}
};

KILN_FIELDS(ConfirmationDialogSettings)

}  // namespace Corvane::Models::Data::Settings::ConfirmationDialog
