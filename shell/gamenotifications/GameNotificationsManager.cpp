/*
 * Keeps the list of badges and passes a new count on to those of one kind. Views enter the list in
 * Awake and leave it in OnDestroy, and both calls also sweep out references that have become
 * empty.
 */
#include "shell/gamenotifications/GameNotificationsManager.h"

#include <algorithm>

#include "shell/gamenotifications/BaseGameNotificationView.h"

namespace Corvane::GameNotifications {

GameNotificationsManager& GameNotificationsManager::Instance() {
  static GameNotificationsManager manager;
  return manager;
}

void GameNotificationsManager::RegisterGameNotification(BaseGameNotificationView* view) {
  if (!view) return;
  std::erase_if(notifications_, [](const kiln::Ref<BaseGameNotificationView>& r) { return !r; });
  for (const auto& r : notifications_)
    if (r.Get() == view) return;
  notifications_.emplace_back(view);
}

void GameNotificationsManager::UnregisterGameNotification(BaseGameNotificationView* view) {
  std::erase_if(notifications_, [view](const kiln::Ref<BaseGameNotificationView>& r) { return !r || r.Get() == view; });
}

void GameNotificationsManager::UpdateGameNotification(GameNotificationType notificationType, int notificationsCount) {
  const auto badges = notifications_;  // a badge may come or go while one updates
  // A badge destroyed earlier in this pass reads as null here and is skipped, and one registered
  // during the pass is not in the copy, so it gets no count.
  for (const auto& r : badges)
    if (BaseGameNotificationView* view = r.Get(); view && view->NotificationType() == notificationType)
      view->UpdateGameNotification(notificationsCount);
}

}  // namespace Corvane::GameNotifications
