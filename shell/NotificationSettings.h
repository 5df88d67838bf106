#pragma once
// Local notifications: delays in hours and their messages.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Notifications {

namespace Base = Corvane::Models::Data::Settings::Base;

class NotificationSettings : public Base::RemoteConfigSettings<NotificationSettings> {
 public:
  NotificationSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_notifications_settings", false, ""}) {}
};

KILN_FIELDS(NotificationSettings)

}  // namespace Corvane::Models::Data::Settings::Notifications
