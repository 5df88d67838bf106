#pragma once
// The registry of the in-game badges: every badge is in it from its creation until
// it is destroyed, and a new count can be pushed to all badges of one kind.
#include <vector>

#include "engine/Object.h"
#include "shell/gamenotifications/GameNotificationType.h"

namespace Corvane::GameNotifications {

class BaseGameNotificationView;

class GameNotificationsManager {
 public:
  static GameNotificationsManager& Instance();

  // A badge is registered once, whatever the number of calls.
  void RegisterGameNotification(BaseGameNotificationView* view);
  void UnregisterGameNotification(BaseGameNotificationView* view);
  void UpdateGameNotification(GameNotificationType notificationType, int notificationsCount);
  size_t Count() const { return notifications_.size(); }

 private:
  std::vector<kiln::Ref<BaseGameNotificationView>> notifications_;
};

}  // namespace Corvane::GameNotifications
