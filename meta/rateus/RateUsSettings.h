#pragma once
// The rate-us prompt.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::RateUs {

namespace Base = Corvane::Models::Data::Settings::Base;

class RateUsSettings : public Base::RemoteConfigSettings<RateUsSettings> {
 public:
  RateUsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_rate_us_settings", false, ""}) {}
};

KILN_FIELDS(RateUsSettings)

}  // namespace Corvane::Models::Data::Settings::RateUs
