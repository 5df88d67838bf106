#pragma once
// The local-notification service, run locally: nothing reaches the desktop, but what
// the game scheduled can be read, and it survives a restart as the platform's does.
//
// Channels and scheduled notifications are kept in "<sdk dir>/notifications.json"
// (written whole, by rename, after every change). A damaged file is set aside as
// "notifications.json.damaged" with an error log, and the service starts empty.
//
// The notification that opened the application: a person writes its id (decimal) in
// "<sdk dir>/notification_opened.txt" before a start; the service reads that file
// once, when it is constructed, and removes it, so only that one start counts as
// opened by the notification. Text that is not an id is logged and ignored. Tests
// may set the id directly.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sdk/notifications/INotificationService.h"

namespace MobileNotifications {

class LocalNotificationService : public INotificationService {
 public:
  static constexpr const char* kStateFile = "notifications.json";
  static constexpr const char* kOpenedFile = "notification_opened.txt";

  explicit LocalNotificationService(std::filesystem::path sdkDir);

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  NotificationChannel GetNotificationChannel(const std::string& id) const override;
  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  void SendNotificationWithExplicitId(const Notification& notification, const std::string& channelId,
                                      int id) override;
  void CancelAllNotifications() override;
  std::optional<int> OpenedNotificationId() const override { return openedId_; }
  std::vector<ScheduledNotification> ScheduledNotifications() const override { return scheduled_; }

  // Scripting: what OpenedNotificationId reports from now on.
  void SetOpenedNotificationId(std::optional<int> id) { openedId_ = id; }
  // Registered channels, in the order first registered.
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  std::filesystem::path StatePath() const { return sdkDir_ / kStateFile; }

 private:
  void Load();
  void Save() const;
  void ReadOpenedId();

  std::filesystem::path sdkDir_;
  bool initialized_ = false;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::optional<int> openedId_;
};

}  // namespace MobileNotifications
