#pragma once
// A badge with a count that draws the player to a feature. It decides by itself when
// it shows and what count it shows, looked at each time it is enabled and when a new
// count is pushed to it. It is registered from its creation until it is destroyed.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/gamenotifications/GameNotificationType.h"

namespace Corvane::GameNotifications {

class BaseGameNotificationView : public kiln::Component {
 public:
  // Scene data.
  kiln::Ref<kiln::GameObject> notificationView;
  kiln::Ref<kiln::RichTextLabel> notificationsCountText;

  virtual GameNotificationType NotificationType() const = 0;
  virtual bool Visible() const = 0;
  virtual int NotificationsCount() const = 0;

  void UpdateGameNotification(int notificationsCount);
  void UpdateViews();

 protected:
  void Awake() override;
  void OnEnable() override { UpdateViews(); }
  void OnDestroy() override;
  virtual void OnNotificationCountChanged(int notificationsCount) = 0;
};

}  // namespace Corvane::GameNotifications
