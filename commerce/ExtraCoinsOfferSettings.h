#pragma once
// The extra-coins offer.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::ExtraCoinsOffer {

namespace Base = Corvane::Models::Data::Settings::Base;

class ExtraCoinsOfferSettings : public Base::RemoteConfigSettings<ExtraCoinsOfferSettings> {
 public:
  ExtraCoinsOfferSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_extra_coins_offer_settings", false, ""}) {}
};

KILN_FIELDS(ExtraCoinsOfferSettings)

}  // namespace Corvane::Models::Data::Settings::ExtraCoinsOffer
