/*
 * Rebuilds the reminder plan through the platform's notification service. StartOnGameScene
 * initialises the service and starts the authorization routine, whose granted answer leads to
 * UpdateNotifications: the old plan is cancelled, then ScheduleNotifications walks the configured
 * delays. Times and ids are worked out in 64 bits and checked before they are narrowed for
 * SendNotification, which makes sure of the channel and turns the delay into a date. A delay that
 * can't be used costs one reminder, not the rest of the plan.
 */
#include "shell/NotificationsController.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/localization/Localization.h"
#include "sdk/notifications/NotificationServices.h"

namespace Corvane::Modules::Notifications {

using MobileNotifications::INotificationService;
using MobileNotifications::Notification;
using MobileNotifications::NotificationChannel;
using MobileNotifications::NotificationServices;

namespace {

constexpr std::string_view kTag = "[NotificationsController] ";
constexpr std::int64_t kSecondsPerHour = 3600;

INotificationService& Service() { return NotificationServices::DefaultInstance(); }

// Message 3 after 24 hours gives 24 + 3000 + 1000000 = 1003024. Message 2 after 1024 hours gives
// the same number, so ids stay distinct only while the delays are below 1000. The 64-bit operands
// keep the sum from overflowing for any pair of ints.
std::int64_t WideNotificationId(int messageId, int delay) {
  return std::int64_t{delay} + 1000 * std::int64_t{messageId} + 1000000;
}

bool FitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The key text stands in while no localization controller exists.
std::string AppName() {
  using Extensions::Localization::Localization;
  if (!Localization::IsNull())
    if (auto* controller = Localization::Instance()->Controller()) return controller->Get(NotificationsController::kAppNameKey);
  return NotificationsController::kAppNameKey;
}

}  // namespace

void NotificationsController::Initialize() { Service().Initialize(); }

kiln::Routine NotificationsController::RequestAuthorization(std::function<void(bool)> result) {
  // The answer is given before the first suspension, so a caller that starts the routine has it
  // without waiting for the next frame.
  if (result) result(true);
  co_await kiln::NextFrame{};
}

void NotificationsController::UpdateNotifications() {
  // The cancel has to come first: it takes in everything scheduled, so the other order would wipe
  // out the new plan.
  CancelAllNotifications();
  ScheduleNotifications();
}

void NotificationsController::CancelAllNotifications() { Service().CancelAllNotifications(); }

void NotificationsController::ScheduleNotifications() {
  const auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().NotificationSettings;
  // Leaves before the draw below, which needs at least one message to index.
  if (settings.Messages.empty()) return;
  const std::string title = AppName();
  const std::string locale = Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName();
  for (int hours : settings.DelaysHour) {
    // Drawn anew for each delay, so several delays may share a message. Their ids still differ
    // through the delay; an equal delay with the same message repeats the id and replaces the
    // earlier reminder.
    const auto& message = settings.Messages[kiln::Random::Range(0, static_cast<int>(settings.Messages.size()))];
    // The 64-bit constant widens the product: 596523 hours make 2147482800 seconds, which fits an
    // int, while 596524 make 2147486400, which does not.
    const std::int64_t seconds = hours * kSecondsPerHour;
    const std::int64_t id = WideNotificationId(message.Id, hours);
    // The sign needs its own test, because -1 hour gives -3600 seconds, which fits an int. The
    // narrowing casts of the call below rely on all three tests.
    if (hours < 0 || !FitsInt(seconds) || !FitsInt(id)) {
      kiln::Log::Warning(std::string(kTag) + "delay of " + std::to_string(hours) + " h with message " +
                         std::to_string(message.Id) + " skipped: a negative delay, or a time or id out of range");
      continue;
    }
    SendNotification(static_cast<int>(id), title, message.GetLocalizedText(locale), static_cast<int>(seconds));
  }
}

// Message 2147483 with delay 0 adds up to 2148483000 and comes back as 2148483000 - 4294967296 =
// -2146484296. ScheduleNotifications skips such a pair instead of wrapping it.
int NotificationsController::CreateNotificationId(int messageId, int delay) {
  // Narrowing to int is modular since C++20: the same wrap as 32-bit arithmetic, without overflow.
  return static_cast<int>(WideNotificationId(messageId, delay));
}

void NotificationsController::SendNotification(int id, const std::string& title, const std::string& message,
                                               int delaySeconds) {
  // The channel comes first, since the notification is sent to it by its id.
  RegisterChannel();
  Notification notification;
  notification.Title = title;
  notification.Text = message;
  notification.SmallIcon = SmallIcon;
  try {
    notification.FireTime = kiln::DateTime::Now().AddSeconds(delaySeconds);
  } catch (const std::out_of_range&) {
    kiln::Log::Warning(std::string(kTag) + "notification " + std::to_string(id) + " not sent: it would fire past " +
                       "the last date there is");
    return;
  }
  Service().SendNotificationWithExplicitId(notification, ChannelId, id);
}

void NotificationsController::RegisterChannel() {
  // The lookup gives back a channel, not a pointer, so an Id other than ChannelId is read as not
  // registered yet.
  if (Service().GetNotificationChannel(ChannelId).Id == ChannelId) return;
  NotificationChannel channel;
  channel.Id = ChannelId;
  channel.Name = kChannelName;
  channel.Description = kChannelDescription;
  channel.Importance = kChannelImportance;
  Service().RegisterNotificationChannel(channel);
}

std::optional<std::string> NotificationsController::GetLastNotificationId() {
  if (auto id = Service().OpenedNotificationId()) return std::to_string(*id);
  return std::nullopt;
}

void NotificationsController::StartOnGameScene(kiln::Component& routineHost) {
  using Corvane::Modules::Analytics::AnalyticsController;
  Initialize();
  // Reaches the controller through Instance: the answer may come after this one is released.
  routineHost.StartRoutine(RequestAuthorization([](bool granted) {
    if (granted) Instance().UpdateNotifications();
    AnalyticsController::Instance()->TrackNotificationAuthorizeState(granted);
  }));
  if (auto id = GetLastNotificationId(); id && !id->empty())
    AnalyticsController::Instance()->TrackOpenByLocalNotification(*id);
}

}  // namespace Corvane::Modules::Notifications
