#pragma once
// Sale offers.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

class OffersSettings : public Base::RemoteConfigSettings<OffersSettings> {
 public:
  OffersSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_offers_settings", false, "Store"}) {}
};

KILN_FIELDS(OffersSettings)

}  // namespace Corvane::Models::Data::Settings::Store
