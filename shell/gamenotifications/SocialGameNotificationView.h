#pragma once
// The social feature's badge: shown from the social settings' level and session on,
// until it has been seen once (then hidden for good, across restarts).
#include "data/PlayerPrefsKeys.h"
#include "shell/gamenotifications/BaseGameNotificationView.h"

namespace Corvane::GameNotifications {

class SocialGameNotificationView : public BaseGameNotificationView {
 public:
  static constexpr const char* kSocialNotificationParameterName = Corvane::Models::Data::PlayerPrefsKeys::kSocialNotification;

  static bool IsSocialGameNotificationShown();
  static void IsSocialGameNotificationShown(bool shown);

  GameNotificationType NotificationType() const override { return GameNotificationType::Social; }
  bool Visible() const override;
  int NotificationsCount() const override { return 1; }

 protected:
  void OnNotificationCountChanged(int) override { IsSocialGameNotificationShown(true); }
};

}  // namespace Corvane::GameNotifications
