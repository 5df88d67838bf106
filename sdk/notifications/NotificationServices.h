#pragma once
// Where the game finds the local-notification service. The default instance belongs
// to the current engine: it is made on first use (a LocalNotificationService over
// "<data>/sdk") and goes away with that engine, so every run and every test starts
// from what is stored, not from what an earlier engine held in memory.
#include <memory>

#include "sdk/notifications/INotificationService.h"

namespace MobileNotifications {

class NotificationServices {
 public:
  static INotificationService& DefaultInstance();
  // Installs another instance for the current engine's life (tests).
  static void SetDefaultInstance(std::shared_ptr<INotificationService> instance);
};

}  // namespace MobileNotifications
