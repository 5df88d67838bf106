#pragma once
// The daily level's badge: shown from the daily level's unlock level on while the
// player's daily level is available (its reset time has come).
#include "shell/gamenotifications/BaseGameNotificationView.h"

namespace Corvane::GameNotifications {

class DailyLevelGameNotificationView : public BaseGameNotificationView {
 public:
  GameNotificationType NotificationType() const override { return GameNotificationType::DailyLevel; }
  bool Visible() const override;
  int NotificationsCount() const override { return 1; }

 protected:
  void OnNotificationCountChanged(int) override {}
};

}  // namespace Corvane::GameNotifications
