#pragma once
// The reminders the platform shows after the last start. At each start of the game
// scene the plan is rebuilt from the notification settings: everything pending is
// cancelled, then one notification per configured delay is scheduled with a message
// drawn at random. Holds no state: the platform service keeps what is scheduled.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::Notifications {

class NotificationsController : public Corvane::Utils::Singletons::Singleton<NotificationsController> {
 public:
  // The one channel, all of whose other options stay off.
  static constexpr const char* ChannelId = "Lanternmoth_Default_Channel";
  static constexpr const char* kChannelName = "Default";
  static constexpr const char* kChannelDescription = "Default notifications";
  // The platform's default importance.
  static constexpr int kChannelImportance = 3;
  static constexpr const char* SmallIcon = "ic_notify";
  // The localization key of the title.
  static constexpr const char* kAppNameKey = "Common.AppName";

  // Initialises the platform's service (again harmlessly; creation does it too).
  void Initialize() override;

  // Answers `result` with true on its first step (when one is given), waits one frame
  // and ends; nothing is asked of the operating system. Touches no controller state,
  // so it may outlive the instance.
  kiln::Routine RequestAuthorization(std::function<void(bool)> result);

  // CancelAllNotifications, then ScheduleNotifications.
  void UpdateNotifications();
  // Every scheduled and shown notification of the application.
  void CancelAllNotifications();
  // One notification per delay of the settings, in their order, each with its own
  // random message in the player's language; none when there are no messages. A
  // delay that is negative, or whose seconds or id do not fit an int, is skipped with
  // a warning (it would fire at once or collide).
  void ScheduleNotifications();

  // delay + 1000 x messageId + 1000000, wrapping as a 32-bit int does.
  static int CreateNotificationId(int messageId, int delay);

  // Registers the channel when needed and schedules the notification under `id` to
  // fire `delaySeconds` after now (local time); an id already scheduled is replaced.
  void SendNotification(int id, const std::string& title, const std::string& message, int delaySeconds);
  // Registers the channel unless the platform has it already.
  void RegisterChannel();

  // The id of the notification whose tap opened the application, in decimal; none when
  // it was started otherwise.
  std::optional<std::string> GetLastNotificationId();

  // What the start of the game scene runs, in order: Initialize; RequestAuthorization
  // on `routineHost`, whose answer rebuilds the plan when granted and is always
  // reported to analytics (the routine answers on its first step, so before the next
  // step); then the notification that opened the application, if any, to analytics.
  void StartOnGameScene(kiln::Component& routineHost);

 private:
  friend class Corvane::Utils::Singletons::Singleton<NotificationsController>;
  NotificationsController() = default;
};

}  // namespace Corvane::Modules::Notifications
