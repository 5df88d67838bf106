#pragma once
// The social network.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Social {

namespace Base = Corvane::Models::Data::Settings::Base;

class SocialSettings : public Base::RemoteConfigSettings<SocialSettings> {
 public:
  SocialSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_social_settings", false, ""}) {}

  // The social badge shows from this unlocked level and this session number on.
  int NotificationMinLevel = 0;
  int NotificationMinSession = 0;
};

KILN_FIELDS(SocialSettings, NotificationMinLevel, NotificationMinSession)

}  // namespace Corvane::Models::Data::Settings::Social
