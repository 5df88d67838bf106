#pragma once
// The platform's local-notification service as the game calls it: channels, sending
// under an explicit id, cancelling everything of the application, and the id of the
// notification whose tap opened the application.
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace MobileNotifications {

// A channel the platform groups notifications under. Every option the game does not
// set stays false, zero or empty.
struct NotificationChannel {
  // Empty when the platform has no such channel.
  std::string Id;
  std::string Name;
  std::string Description;
  // The platform's importance level; 3 is its default.
  int Importance = 0;
  bool CanBypassDnd = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  int LockScreenVisibility = 0;
  // Milliseconds, alternately off and on.
  std::vector<long long> VibrationPattern;

  bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
  std::string Title;
  std::string Text;
  // A drawable resource name, such as "ic_notify".
  std::string SmallIcon;
  // When the platform shows it; the kind (local or UTC) is kept as given.
  kiln::DateTime FireTime;

  bool operator==(const Notification&) const = default;
};

struct ScheduledNotification {
  int Id = 0;
  std::string ChannelId;
  Notification Content;

  bool operator==(const ScheduledNotification&) const = default;
};

class INotificationService {
 public:
  virtual ~INotificationService() = default;

  // Readies the service; more calls do nothing.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  // The registered channel of that id, or a channel with an empty id when there is none.
  virtual NotificationChannel GetNotificationChannel(const std::string& id) const = 0;
  // Registers the channel, replacing one of the same id.
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;

  // Schedules the notification under `id` on the channel; one already scheduled under
  // that id is replaced. A channel that is not registered sends nothing (logged).
  virtual void SendNotificationWithExplicitId(const Notification& notification, const std::string& channelId,
                                              int id) = 0;
  // Cancels every scheduled and shown notification of the application.
  virtual void CancelAllNotifications() = 0;

  // The id of the notification whose tap opened the application; none when it was
  // started otherwise.
  virtual std::optional<int> OpenedNotificationId() const = 0;

  // What is scheduled, in the order first sent.
  virtual std::vector<ScheduledNotification> ScheduledNotifications() const = 0;
};

}  // namespace MobileNotifications
