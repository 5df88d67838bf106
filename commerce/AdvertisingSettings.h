#pragma once
// Ad placements and their show rules.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Ads {

namespace Base = Corvane::Models::Data::Settings::Base;

class AdvertisingSettings : public Base::RemoteConfigSettings<AdvertisingSettings> {
 public:
  AdvertisingSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_ads_settings", false, "Ads"}) {}
};

KILN_FIELDS(AdvertisingSettings)

}  // namespace Corvane::Models::Data::Settings::Ads
