#pragma once
// Local notifications: delays in hours and their messages.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "shell/NotificationMessage.h"

namespace Corvane::Models::Data::Settings::Notifications {

namespace Base = Corvane::Models::Data::Settings::Base;

class NotificationSettings : public Base::RemoteConfigSettings<NotificationSettings> {
 public:
  NotificationSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_notifications_settings", false, ""}) {}

  // Whole hours after scheduling, one notification each, scheduled in this order.
  std::vector<int> DelaysHour;
  // Each delay draws one of these at random; none schedules nothing.
  std::vector<NotificationMessage> Messages;
};

KILN_FIELDS(NotificationSettings, DelaysHour, Messages)

}  // namespace Corvane::Models::Data::Settings::Notifications
