#pragma once
// The update prompt.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Update {

namespace Base = Corvane::Models::Data::Settings::Base;

class UpdateSettings : public Base::RemoteConfigSettings<UpdateSettings> {
 public:
  UpdateSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_update_settings", false, ""}) {}
};

KILN_FIELDS(UpdateSettings)

}  // namespace Corvane::Models::Data::Settings::Update
