#pragma once
// The welcome gift.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::WelcomeGift {

namespace Base = Corvane::Models::Data::Settings::Base;

class WelcomeGiftSettings : public Base::RemoteConfigSettings<WelcomeGiftSettings> {
 public:
  WelcomeGiftSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_gift_settings", false, ""}) {}
};

KILN_FIELDS(WelcomeGiftSettings)

}  // namespace Corvane::Models::Data::Settings::WelcomeGift
