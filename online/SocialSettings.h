#pragma once
// The social network.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Social {

namespace Base = Corvane::Models::Data::Settings::Base;

class SocialSettings : public Base::RemoteConfigSettings<SocialSettings> {
 public:
  SocialSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_social_settings", false, ""}) {}
};

KILN_FIELDS(SocialSettings)

}  // namespace Corvane::Models::Data::Settings::Social
