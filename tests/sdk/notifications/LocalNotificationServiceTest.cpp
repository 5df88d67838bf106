/*
 * Checks the local notification service through the files it leaves behind. A test starts a
 * service on a temporary directory, registers channels and sends notifications, then starts a
 * second service on the same directory and looks at what it read back. A channel has to be
 * registered before a notification can go out on it. Other tests write the files first, damaged or
 * with the id of an opened notification, and check what the start makes of them and what it logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/DateTime.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/NotificationServices.h"
#include "support/EngineFixture.h"
#include "support/HostileJson.h"

namespace {

namespace fs = std::filesystem;
using kiln::DateTime;
using kiln::DateTimeKind;
using MobileNotifications::INotificationService;
using MobileNotifications::LocalNotificationService;
using MobileNotifications::Notification;
using MobileNotifications::NotificationChannel;
using MobileNotifications::NotificationServices;
using MobileNotifications::ScheduledNotification;

// A file that cannot be read comes back as empty text.
std::string ReadFile(const fs::path& p) { return kiln::ReadFile(p).value_or(""); }

void WriteFile(const fs::path& path, const std::string& text) {
  // The directory is made here because these files are written before a service has started on it.
  fs::create_directories(path.parent_path());
  // Binary mode keeps line ends as they are, so the text can later be compared exactly.
  std::ofstream(path, std::ios::binary) << text;
}

class LocalNotificationServiceTest : public testing_support::EngineTest {
 protected:
  fs::path SdkDir() const { return dataDir.Path() / "sdk"; }
  // Each call builds a new service on the same directory. The two share nothing but the files,
  // which is how the tests play a restart.
  std::unique_ptr<LocalNotificationService> Start() { return std::make_unique<LocalNotificationService>(SdkDir()); }

  static NotificationChannel Channel(std::string id = "Main") {
    NotificationChannel c;
    c.Id = std::move(id);
    c.Name = "Default";
    c.Description = "Default notifications";
    c.Importance = 3;
    c.VibrationPattern = {100, 200};
    return c;
  }
  // The fire time is fixed, so two calls with the same text give equal notifications and can be
  // compared after a reload.
  static Notification Content(std::string text, DateTime fire = DateTime(2024, 1, 2, 10, 0, 0, DateTimeKind::Local)) {
    return Notification{"Title", std::move(text), "ic_notify", fire};
  }
};

TEST_F(LocalNotificationServiceTest, StartsEmptyWithoutAStateFile) {
  auto service = Start();
  EXPECT_FALSE(service->IsInitialized());
  EXPECT_TRUE(service->ScheduledNotifications().empty());
  EXPECT_TRUE(service->Channels().empty());
  EXPECT_EQ(service->OpenedNotificationId(), std::nullopt);
  // An unknown channel is not an error: the answer is a channel with an empty id.
  EXPECT_TRUE(service->GetNotificationChannel("Main").Id.empty());
  service->Initialize();
  // A second call must do no harm.
  service->Initialize();
  EXPECT_TRUE(service->IsInitialized());
}

TEST_F(LocalNotificationServiceTest, ChannelsAndScheduledNotificationsSurviveARestart) {
  {
    // The block ends the first service before the next one reads its state.
    auto service = Start();
    service->RegisterNotificationChannel(Channel());
    service->SendNotificationWithExplicitId(Content("first"), "Main", 7);
    service->SendNotificationWithExplicitId(Content("second", DateTime(2024, 3, 1, DateTimeKind::Utc)), "Main", 9);
  }
  auto again = Start();
  EXPECT_EQ(again->Channels(), (std::vector<NotificationChannel>{Channel()}));
  auto scheduled = again->ScheduledNotifications();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0], (ScheduledNotification{7, "Main", Content("first")}));
  EXPECT_EQ(scheduled[1].Id, 9);
  // Ticks and kind are checked separately: a reload could keep the moment and lose whether it was
  // local or UTC. The two notifications use one kind each.
  EXPECT_EQ(scheduled[1].Content.FireTime.Ticks(), DateTime(2024, 3, 1).Ticks());
  EXPECT_EQ(scheduled[1].Content.FireTime.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(scheduled[0].Content.FireTime.Kind(), DateTimeKind::Local);
  // No temporary file may stay next to the state file once it is saved.
  EXPECT_FALSE(fs::exists(SdkDir() / "notifications.json.tmp"));
}

TEST_F(LocalNotificationServiceTest, ASecondSendUnderAnIdReplacesTheFirstInPlace) {
  auto service = Start();
  service->RegisterNotificationChannel(Channel());
  service->SendNotificationWithExplicitId(Content("a"), "Main", 1);
  service->SendNotificationWithExplicitId(Content("b"), "Main", 2);
  // The id alone decides, whatever the content. The new notification takes the first place, so the
  // order stays 1, 2 and does not become 2, 1.
  service->SendNotificationWithExplicitId(Content("c"), "Main", 1);
  auto scheduled = service->ScheduledNotifications();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].Id, 1);
  EXPECT_EQ(scheduled[0].Content.Text, "c");
  EXPECT_EQ(scheduled[1].Content.Text, "b");
}

TEST_F(LocalNotificationServiceTest, RegisteringAChannelAgainReplacesIt) {
  auto service = Start();
  service->RegisterNotificationChannel(Channel());
  NotificationChannel changed = Channel();
  changed.Name = "Other";
  service->RegisterNotificationChannel(changed);
  // Still one entry: the id decides here too, and the changed name replaces the old one.
  EXPECT_EQ(service->Channels(), (std::vector<NotificationChannel>{changed}));
  EXPECT_EQ(service->GetNotificationChannel("Main"), changed);
}

TEST_F(LocalNotificationServiceTest, AChannelWithoutAnIdIsRefused) {
  auto service = Start();
  // An empty id is also what a lookup of an unknown channel returns, so such a channel could not
  // be told from a missing one.
  service->RegisterNotificationChannel(Channel(""));
  EXPECT_TRUE(service->Channels().empty());
  EXPECT_TRUE(log.ContainsError("needs an id"));
}

TEST_F(LocalNotificationServiceTest, ANotificationOnAnUnregisteredChannelIsNotSent) {
  auto service = Start();
  service->SendNotificationWithExplicitId(Content("lost"), "Missing", 3);
  EXPECT_TRUE(service->ScheduledNotifications().empty());
  EXPECT_TRUE(log.ContainsError("no channel \"Missing\""));
}

TEST_F(LocalNotificationServiceTest, CancelAllClearsWhatIsScheduledForTheNextStartToo) {
  {
    auto service = Start();
    service->RegisterNotificationChannel(Channel());
    service->SendNotificationWithExplicitId(Content("a"), "Main", 1);
    // The cancellation has to reach the file as well, or the next start would bring the
    // notification back.
    service->CancelAllNotifications();
    EXPECT_TRUE(service->ScheduledNotifications().empty());
  }
  auto again = Start();
  EXPECT_TRUE(again->ScheduledNotifications().empty());
  EXPECT_EQ(again->Channels().size(), 1u) << "channels stay registered";
}

// Hostile nesting in the state file, 100,000 deep.
const std::string kDeepChannels = testing_support::UnderKey("channels", testing_support::DeepArrays());
// Both strings live for the whole run, because the parameters below keep only the pointers from
// c_str. Local strings would be gone before the tests read them.
const std::string kDeepNotifications = testing_support::UnderKey("notifications", testing_support::DeepObjects());

// Column: the text of a damaged state file.
class DamagedStateFile : public LocalNotificationServiceTest, public testing::WithParamInterface<const char*> {};

// The damaged file is moved and not deleted: its text must be found unchanged under the new name,
// and the old name must be free for the next save.
TEST_P(DamagedStateFile, IsSetAsideWithAnErrorAndTheServiceStartsEmpty) {
  const std::string damaged = GetParam();
  WriteFile(SdkDir() / "notifications.json", damaged);
  auto service = Start();
  EXPECT_TRUE(service->ScheduledNotifications().empty());
  EXPECT_TRUE(service->Channels().empty());
  EXPECT_TRUE(log.ContainsError("is damaged"));
  EXPECT_TRUE(log.ContainsError("notifications.json.damaged"));
  EXPECT_EQ(ReadFile(SdkDir() / "notifications.json.damaged"), damaged);
  EXPECT_FALSE(fs::exists(SdkDir() / "notifications.json"));

  // The service goes on and stores afresh.
  service->RegisterNotificationChannel(Channel());
  service->SendNotificationWithExplicitId(Content("new"), "Main", 4);
  // Cleared so that the count below covers the second start only; the first one logged its error
  // about the damage on purpose.
  log.Clear();
  auto again = Start();
  EXPECT_EQ(again->ScheduledNotifications().size(), 1u);
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

// Besides text that is no JSON, the rows hold valid JSON of the wrong shape: a list at the top, an
// object in place of a list, a missing list or field, an id given as text, an unknown time kind,
// negative ticks and a channel with an empty id. One bad entry is enough to set the whole file
// aside.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedStateFile,
    testing::Values("", "not json", "[]", kDeepChannels.c_str(), kDeepNotifications.c_str(), "{\"channels\": [], \"notifications\": {}}", "{\"channels\": []}",
                    "{\"channels\": [{\"id\": \"Main\"}], \"notifications\": []}",
                    "{\"channels\": [], \"notifications\": [{\"id\": \"7\", \"channel\": \"Main\", \"title\": \"t\", "
                    "\"text\": \"x\", \"smallIcon\": \"i\", \"fireTimeTicks\": 0, \"fireTimeKind\": \"Local\"}]}",
                    "{\"channels\": [], \"notifications\": [{\"id\": 7, \"channel\": \"Main\", \"title\": \"t\", "
                    "\"text\": \"x\", \"smallIcon\": \"i\", \"fireTimeTicks\": 0, \"fireTimeKind\": \"Sometime\"}]}",
                    "{\"channels\": [], \"notifications\": [{\"id\": 7, \"channel\": \"Main\", \"title\": \"t\", "
                    "\"text\": \"x\", \"smallIcon\": \"i\", \"fireTimeTicks\": -1, \"fireTimeKind\": \"Local\"}]}",
                    "{\"channels\": [{\"id\": \"\", \"name\": \"\", \"description\": \"\", \"importance\": 3, "
                    "\"canBypassDnd\": false, \"canShowBadge\": false, \"enableLights\": false, "
                    "\"enableVibration\": false, \"lockScreenVisibility\": 0, \"vibrationPattern\": []}], "
                    "\"notifications\": []}"));

struct OpenedRow {
  const char* fileText;
  // Empty when no id may be reported, which the tests keep apart from any number, negative ones
  // included.
  std::optional<int> expected;
  bool warns;
};

// Columns: the text of the opened-by file, the id reported, whether a warning is logged.
class OpenedByFile : public LocalNotificationServiceTest, public testing::WithParamInterface<OpenedRow> {};

TEST_P(OpenedByFile, IsReadOnceAtTheStart) {
  WriteFile(SdkDir() / "notification_opened.txt", GetParam().fileText);
  auto service = Start();
  EXPECT_EQ(service->OpenedNotificationId(), GetParam().expected);
  EXPECT_EQ(log.ContainsWarning("does not hold a notification id"), GetParam().warns);
  // The file goes even when its text was no id. Otherwise each later start would read it and warn
  // again.
  EXPECT_FALSE(fs::exists(SdkDir() / "notification_opened.txt"));
  EXPECT_EQ(Start()->OpenedNotificationId(), std::nullopt) << "the next start was not opened by it";
}

// White space around the number and a minus sign are accepted. Anything else beside the number is
// refused, so "12x" does not pass as 12, and 99999999999 is refused because it does not fit a
// 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, OpenedByFile,
                         testing::Values(OpenedRow{"1001024", 1001024, false}, OpenedRow{" 1002072\n", 1002072, false},
                                         OpenedRow{"-5", -5, false}, OpenedRow{"", std::nullopt, true},
                                         OpenedRow{"abc", std::nullopt, true}, OpenedRow{"12x", std::nullopt, true},
                                         OpenedRow{"1 2", std::nullopt, true},
                                         OpenedRow{"99999999999", std::nullopt, true}));

TEST_F(LocalNotificationServiceTest, ATestSetsTheOpenedById) {
  auto service = Start();
  // Sets the id without a file, and an empty value takes it back.
  service->SetOpenedNotificationId(1001024);
  EXPECT_EQ(service->OpenedNotificationId(), 1001024);
  service->SetOpenedNotificationId(std::nullopt);
  EXPECT_EQ(service->OpenedNotificationId(), std::nullopt);
}

TEST_F(LocalNotificationServiceTest, TheDefaultInstanceKeepsItsStateUnderTheDataDirectory) {
  INotificationService& service = NotificationServices::DefaultInstance();
  // Repeated calls must give the same object, not an equal one.
  EXPECT_EQ(&service, &NotificationServices::DefaultInstance());
  service.RegisterNotificationChannel(Channel());
  service.SendNotificationWithExplicitId(Content("kept"), "Main", 11);
  // The default service is still alive here, so the second one finds the notification only if
  // sending saved it at once and in the expected directory.
  auto reread = Start();
  ASSERT_EQ(reread->ScheduledNotifications().size(), 1u);
  EXPECT_EQ(reread->ScheduledNotifications()[0].Content.Text, "kept");
}

TEST_F(LocalNotificationServiceTest, AnInstalledInstanceIsTheDefaultForThisEngine) {
  // A directory of its own keeps its state apart from that of the usual default.
  auto installed = std::make_shared<LocalNotificationService>(dataDir.Path() / "elsewhere");
  NotificationServices::SetDefaultInstance(installed);
  // The address shows that the installed object itself is returned and no new service is made.
  EXPECT_EQ(&NotificationServices::DefaultInstance(), installed.get());
}

}  // namespace
