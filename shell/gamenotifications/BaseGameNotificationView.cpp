/*
 * Ties a badge to the manager's registry for its lifetime and redraws it from what the subclass
 * reports about itself.
 */
#include "shell/gamenotifications/BaseGameNotificationView.h"

#include <string>

#include "shell/gamenotifications/GameNotificationsManager.h"

namespace Corvane::GameNotifications {

void BaseGameNotificationView::Awake() { GameNotificationsManager::Instance().RegisterGameNotification(this); }

void BaseGameNotificationView::OnDestroy() { GameNotificationsManager::Instance().UnregisterGameNotification(this); }

void BaseGameNotificationView::UpdateGameNotification(int notificationsCount) {
  // The hook runs before the redraw because it may change what Visible returns: the social badge
  // marks itself as shown here and so hides in the same call.
  OnNotificationCountChanged(notificationsCount);
  UpdateViews();
}

void BaseGameNotificationView::UpdateViews() {
  if (auto* label = notificationsCountText.Get()) label->SetText(std::to_string(NotificationsCount()));
  if (auto* badge = notificationView.Get()) badge->SetActive(Visible());
}

}  // namespace Corvane::GameNotifications
