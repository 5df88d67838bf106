#pragma once
// A badge of one kind placed at the upper right of a button: a small amber disc with
// the count, bouncing now and then while it shows.
#include "engine/ui/RectTransform.h"
#include "shell/gamenotifications/BaseGameNotificationView.h"

namespace Corvane::GameNotifications {

class GameNotificationBadgeTemplate {
 public:
  static BaseGameNotificationView* Build(kiln::RectTransform& button, GameNotificationType type);
};

}  // namespace Corvane::GameNotifications
