#pragma once
// The no-ads offer.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Ads {

namespace Base = Corvane::Models::Data::Settings::Base;

class NoAdsSettings : public Base::RemoteConfigSettings<NoAdsSettings> {
 public:
  NoAdsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_no_ads_settings", false, "Ads"}) {}
};

KILN_FIELDS(NoAdsSettings)

}  // namespace Corvane::Models::Data::Settings::Ads
