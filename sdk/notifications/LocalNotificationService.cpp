/*
 * Keeps notification channels and scheduled notifications in two vectors and mirrors them in one
 * JSON file, showing nothing itself. The constructor fills the vectors from that file and picks up
 * the id of the notification that opened the application; after that, registering, sending and
 * cancelling each change a vector first and then write both out in full. A channel has to be
 * registered before anything can be sent on it. An empty channel id stands for "no such channel",
 * so a channel without an id is refused both on registering and on loading.
 */
#include "sdk/notifications/LocalNotificationService.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/EnumNames.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace MobileNotifications {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "[Notifications] ";

kiln::Json ChannelToJson(const NotificationChannel& c) {
  // A braced list of pairs that start with strings becomes a JSON object in nlohmann. The member
  // names must match those ChannelFromJson asks for, since a missing one makes the whole file
  // count as damaged.
  return kiln::Json{{"id", c.Id},
                    {"name", c.Name},
                    {"description", c.Description},
                    {"importance", c.Importance},
                    {"canBypassDnd", c.CanBypassDnd},
                    {"canShowBadge", c.CanShowBadge},
                    {"enableLights", c.EnableLights},
                    {"enableVibration", c.EnableVibration},
                    {"lockScreenVisibility", c.LockScreenVisibility},
                    {"vibrationPattern", c.VibrationPattern}};
}

// Throws nlohmann's exceptions on a missing member or one of the wrong type.
NotificationChannel ChannelFromJson(const kiln::Json& j) {
  NotificationChannel c;
  c.Id = j.at("id").get<std::string>();
  c.Name = j.at("name").get<std::string>();
  c.Description = j.at("description").get<std::string>();
  c.Importance = j.at("importance").get<int>();
  c.CanBypassDnd = j.at("canBypassDnd").get<bool>();
  c.CanShowBadge = j.at("canShowBadge").get<bool>();
  c.EnableLights = j.at("enableLights").get<bool>();
  c.EnableVibration = j.at("enableVibration").get<bool>();
  c.LockScreenVisibility = j.at("lockScreenVisibility").get<int>();
  c.VibrationPattern = j.at("vibrationPattern").get<std::vector<long long>>();
  if (c.Id.empty()) throw std::invalid_argument("a channel without an id");
  return c;
}

// Ticks alone would lose whether the time is local or UTC, so the kind is stored beside them by
// name; NotificationFromJson needs both to rebuild the DateTime.
kiln::Json NotificationToJson(const ScheduledNotification& n) {
  return kiln::Json{{"id", n.Id},
                    {"channel", n.ChannelId},
                    {"title", n.Content.Title},
                    {"text", n.Content.Text},
                    {"smallIcon", n.Content.SmallIcon},
                    {"fireTimeTicks", n.Content.FireTime.Ticks()},
                    {"fireTimeKind", kiln::EnumName(n.Content.FireTime.Kind())}};
}

ScheduledNotification NotificationFromJson(const kiln::Json& j) {
  ScheduledNotification n;
  n.Id = j.at("id").get<int>();
  n.ChannelId = j.at("channel").get<std::string>();
  n.Content.Title = j.at("title").get<std::string>();
  n.Content.Text = j.at("text").get<std::string>();
  n.Content.SmallIcon = j.at("smallIcon").get<std::string>();
  auto kind = kiln::EnumParse<kiln::DateTimeKind>(j.at("fireTimeKind").get<std::string>());
  if (!kind) throw std::invalid_argument("an unknown fire time kind");
  // Out-of-range ticks throw std::out_of_range.
  n.Content.FireTime = kiln::DateTime(j.at("fireTimeTicks").get<long long>(), *kind);
  return n;
}

}  // namespace

// The stored state and the opening id are both in place before the first call, so neither waits
// for Initialize, which only sets a flag.
LocalNotificationService::LocalNotificationService(fs::path sdkDir) : sdkDir_(std::move(sdkDir)) {
  Load();
  ReadOpenedId();
}

void LocalNotificationService::Initialize() { initialized_ = true; }

NotificationChannel LocalNotificationService::GetNotificationChannel(const std::string& id) const {
  for (const auto& c : channels_)
    if (c.Id == id) return c;
  return {};
}

void LocalNotificationService::RegisterNotificationChannel(const NotificationChannel& channel) {
  if (channel.Id.empty()) {
    kiln::Log::Error(std::string(kTag) + "a channel needs an id; nothing registered");
    return;
  }
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.Id == channel.Id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  Save();
}

void LocalNotificationService::SendNotificationWithExplicitId(const Notification& notification,
                                                              const std::string& channelId, int id) {
  if (GetNotificationChannel(channelId).Id.empty()) {
    kiln::Log::Error(std::string(kTag) + "no channel \"" + channelId + "\" is registered; notification " +
                     std::to_string(id) + " not sent");
    return;
  }
  ScheduledNotification entry{id, channelId, notification};
  // An id already scheduled is overwritten where it stands: sending 1, 2 and then 1 again leaves
  // two entries, in the order 1, 2.
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.Id == id; });
  if (it != scheduled_.end())
    *it = std::move(entry);
  else
    scheduled_.push_back(std::move(entry));
  Save();
}

void LocalNotificationService::CancelAllNotifications() {
  // Only the schedule is emptied; the channels stay registered, so sending can go on without
  // registering them again.
  scheduled_.clear();
  Save();
}

void LocalNotificationService::Load() {
  std::error_code ec;
  fs::path path = StatePath();
  if (!fs::exists(path, ec)) return;
  std::string text = kiln::ReadFile(path).value_or(std::string());
  // Both lists are built in locals and moved to the members only at the end, so an entry that
  // fails halfway leaves the service empty, not half loaded.
  std::vector<NotificationChannel> channels;
  std::vector<ScheduledNotification> scheduled;
  std::string why;
  try {
    kiln::Json j = kiln::ParseJsonOrThrow(text);
    if (!j.is_object()) throw std::invalid_argument("not a JSON object");
    if (!j.at("channels").is_array() || !j.at("notifications").is_array())
      throw std::invalid_argument("channels and notifications must be lists");
    for (const auto& c : j.at("channels")) channels.push_back(ChannelFromJson(c));
    for (const auto& n : j.at("notifications")) scheduled.push_back(NotificationFromJson(n));
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!why.empty()) {
    fs::path aside = path;
    aside += ".damaged";
    // Moving the file away keeps its content from being overwritten by the next Save. The
    // error_code overload is used so that a failed rename does not throw out of the constructor.
    fs::rename(path, aside, ec);
    kiln::Log::Error(std::string(kTag) + path.string() + " is damaged (" + why + "); set aside as " +
                     aside.filename().string() + ", starting with no channels and no scheduled notifications");
    return;
  }
  channels_ = std::move(channels);
  scheduled_ = std::move(scheduled);
}

// A failed write is logged and nothing is undone: the vectors keep the change, and the next Save
// writes everything again.
void LocalNotificationService::Save() const {
  kiln::Json j = kiln::Json::object();
  j["channels"] = kiln::Json::array();
  for (const auto& c : channels_) j["channels"].push_back(ChannelToJson(c));
  j["notifications"] = kiln::Json::array();
  for (const auto& n : scheduled_) j["notifications"].push_back(NotificationToJson(n));
  // Texts come from settings and may hold bytes that are not UTF-8.
  std::string error;
  // Strict handling would make dump throw on such bytes; replace writes U+FFFD for them, so that
  // text comes back altered after a restart.
  if (!kiln::WriteFileAtomically(StatePath(), j.dump(2, ' ', false, kiln::Json::error_handler_t::replace), &error))
    kiln::Log::Error(std::string(kTag) + error);
}

void LocalNotificationService::ReadOpenedId() {
  std::error_code ec;
  fs::path path = sdkDir_ / kOpenedFile;
  if (!fs::exists(path, ec)) return;
  std::string text = kiln::Text::Trim(kiln::ReadFile(path).value_or(std::string()));
  // Read once: the next start is not opened by that notification.
  fs::remove(path, ec);
  int id = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole trimmed text has to be one int: "42" gives 42, while "42x" stops early, "+42" is not
  // accepted by from_chars and 3000000000 does not fit a 32-bit int.
  if (text.empty() || err != std::errc() || end != text.data() + text.size()) {
    kiln::Log::Warning(std::string(kTag) + path.string() + " does not hold a notification id (\"" + text +
                       "\"); the application counts as not opened by a notification");
    return;
  }
  openedId_ = id;
}

}  // namespace MobileNotifications
