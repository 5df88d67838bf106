/*
 * Runs the notifications controller against a local notification service kept under the test's
 * data directory, with a clock and a random generator that the tests control. Most tests put
 * delays and messages into the shared game settings, call the controller, then read the plan back
 * from the service. A plan entry's id is 1000000 + 1000 * message id + delay in hours, so expected
 * ids can be worked out from the random draws. The service must be installed before the controller
 * is first used. The later tests cover the whole game-scene start: setup, plan, authorization, and
 * the notification that opened the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TimeSpan.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/NotificationServices.h"
#include "shell/NotificationsController.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Models::Data::Settings::Common::LocalizedStrings;
using Corvane::Models::Data::Settings::Notifications::NotificationMessage;
using Corvane::Models::Data::Settings::Notifications::NotificationSettings;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::Notifications::NotificationsController;
using Event = Corvane::Modules::Analytics::AnalyticsController::TrackedEvent;
using Extensions::Localization::LanguageSettings;
using Extensions::Localization::Localization;
using Extensions::Localization::SystemLanguage;
using kiln::DateTime;
using kiln::DateTimeKind;
using kiln::TimeSpan;
using MobileNotifications::LocalNotificationService;
using MobileNotifications::NotificationServices;
using MobileNotifications::ScheduledNotification;

constexpr long long kTicksPerHour = TimeSpan::TicksPerHour;

// Gives the tests a concrete component on which to start the controller's routines; it adds no
// behaviour of its own.
class RoutineHost : public kiln::Component {};

NotificationMessage Message(int id, std::vector<LocalizedStrings> texts) { return NotificationMessage{id, std::move(texts)}; }

// Shares one service object between the test and the controller: the controller reaches it through
// NotificationServices, the test through its own pointer. Tests that need localized titles must
// call Localize() themselves, because without it the title stays the key text.
class NotificationsControllerTest : public testing_support::EngineTest {
 protected:
  NotificationsControllerTest() {
    // A zone east of UTC, so that a fire time in UTC instead of local time shows.
    clock.SetUtcNow(DateTime(2024, 5, 10, 8, 30, 0, DateTimeKind::Utc));
    // With 08:30 UTC and three hours added, local time is 11:30. Fire times are expected in local
    // time, so a mix-up would show as a three-hour difference.
    clock.SetUtcOffset(TimeSpan::FromHours(3));
    service = std::make_shared<LocalNotificationService>(dataDir.Path() / "sdk");
    NotificationServices::SetDefaultInstance(service);
    // The player's language is pinned to English so that the expected text does not depend on what
    // was set elsewhere. NotificationTexts overrides it row by row.
    PlayerSystemSettings::SetLocalName("en");
  }

  NotificationsController& Controller() { return NotificationsController::Instance(); }
  NotificationSettings& Settings() { return GameSettings::Instance().NotificationSettings; }
  // Replaces both lists in the settings singleton, so it has to run before the controller call
  // that reads them. The order of the delays matters, as the n-th random draw belongs to the n-th
  // delay.
  void Configure(std::vector<int> delays, std::vector<NotificationMessage> messages) {
    Settings().DelaysHour = std::move(delays);
    Settings().Messages = std::move(messages);
  }
  // Returns the list by value. A result held in a local variable is a snapshot and does not follow
  // later scheduling or cancelling.
  std::vector<ScheduledNotification> Scheduled() const { return service->ScheduledNotifications(); }
  static long long LocalNowTicks() { return DateTime::Now().Ticks(); }
  void Localize() {
    auto* object = kiln::GameObject::Create("Localization");
    object->AddComponent<Localization>(LanguageSettings::Load(),
                                       std::make_shared<localization_testing::StoredLanguage>(SystemLanguage::English));
  }
  // Creates the host on first use, so tests that run no routine get no extra object in the scene.
  RoutineHost& Host() {
    if (!host) host = kiln::GameObject::Create("SceneController")->AddComponent<RoutineHost>();
    return *host;
  }
  // The message indices the engine's generator would give from `seed` on.
  static std::vector<int> DrawsFrom(uint32_t seed, int count, int size) {
    // Seeds twice: once to record the draws, and again afterwards so that the controller meets the
    // same sequence. Nothing else may draw between this call and the controller's, and `size` must
    // equal the number of configured messages, or the recorded indices no longer match.
    kiln::Random::Seed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(kiln::Random::Range(0, size));
    kiln::Random::Seed(seed);
    return draws;
  }

  std::shared_ptr<LocalNotificationService> service;
  RoutineHost* host = nullptr;
};

// The English text stands first in both messages. Tests rely on this when they compare the
// scheduled text with LocalizedText[0].
const std::vector<NotificationMessage> kTwoMessages = {
    Message(1, {{"en", "Come back"}, {"ru", "Возвращайтесь"}}),
    Message(2, {{"en", "A puzzle waits"}, {"ru", "Головоломка ждёт"}}),
};

TEST_F(NotificationsControllerTest, TwoDelaysGiveTwoNotificationsAtTheirHoursWithTheDrawnIds) {
  Configure({24, 72}, kTwoMessages);
  const std::vector<int> draws = DrawsFrom(77, 2, 2);
  // Read before the update and compared for exact equality below. This works because the test
  // clock moves only when it is told to.
  const long long now = LocalNowTicks();
  Controller().UpdateNotifications();

  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  const int hours[] = {24, 72};
  for (int i = 0; i < 2; ++i) {
    // One draw is used per delay, in list order. If the first draw is 0, message 1 goes with 24
    // hours and the id is 1000000 + 1000 + 24 = 1001024.
    const NotificationMessage& drawn = kTwoMessages[draws[i]];
    SCOPED_TRACE(i);
    EXPECT_EQ(scheduled[i].Id, 1000000 + 1000 * drawn.Id + hours[i]);
    EXPECT_EQ(scheduled[i].Content.Text, drawn.LocalizedText[0].Value);
    EXPECT_EQ(scheduled[i].Content.FireTime.Ticks(), now + hours[i] * kTicksPerHour);
    EXPECT_EQ(scheduled[i].Content.FireTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(scheduled[i].Content.Title, "Common.AppName") << "no localization: the key text";
    EXPECT_EQ(scheduled[i].Content.SmallIcon, "ic_notify");
    EXPECT_EQ(scheduled[i].ChannelId, "Lanternmoth_Default_Channel");
  }
  // Local 11:30 on the 10th, plus a day.
  EXPECT_EQ(scheduled[0].Content.FireTime.Ticks(), DateTime(2024, 5, 11, 11, 30, 0).Ticks());
}

TEST_F(NotificationsControllerTest, TheChannelIsRegisteredWithTheFixedOptions) {
  Configure({24}, kTwoMessages);
  // The test registers no channel itself: updating the notifications has to do so on the way to
  // scheduling.
  Controller().UpdateNotifications();
  ASSERT_EQ(service->Channels().size(), 1u);
  const auto& channel = service->Channels()[0];
  EXPECT_EQ(channel.Id, "Lanternmoth_Default_Channel");
  EXPECT_EQ(channel.Name, "Default");
  EXPECT_EQ(channel.Description, "Default notifications");
  EXPECT_EQ(channel.Importance, 3);
  EXPECT_FALSE(channel.CanBypassDnd);
  EXPECT_FALSE(channel.CanShowBadge);
  EXPECT_FALSE(channel.EnableLights);
  EXPECT_FALSE(channel.EnableVibration);
  EXPECT_EQ(channel.LockScreenVisibility, 0);
  EXPECT_TRUE(channel.VibrationPattern.empty());
}

TEST_F(NotificationsControllerTest, AChannelThePlatformHasAlreadyIsNotRegisteredAgain) {
  MobileNotifications::NotificationChannel existing;
  existing.Id = "Lanternmoth_Default_Channel";
  existing.Name = "Renamed by the player";
  // Puts a channel with the same id but another name in place first. The channel count alone could
  // not tell a skipped registration from an overwritten one; the surviving name can.
  service->RegisterNotificationChannel(existing);
  Controller().SendNotification(5, "t", "m", 60);
  ASSERT_EQ(service->Channels().size(), 1u);
  EXPECT_EQ(service->Channels()[0].Name, "Renamed by the player");
  EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(NotificationsControllerTest, TheTitleIsTheLocalizedAppName) {
  // Must come before the update, since the title is already settled when the notification is
  // scheduled.
  Localize();
  Configure({24}, kTwoMessages);
  Controller().UpdateNotifications();
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0].Content.Title, "Runeleaf: Crosswords");
}

TEST_F(NotificationsControllerTest, EachDelayDrawsItsOwnMessage) {
  std::vector<int> delays;
  // Forty different delays give forty different ids whichever message is drawn, so no entry
  // replaces another and the count stays exact.
  for (int h = 1; h <= 40; ++h) delays.push_back(h);
  Configure(delays, kTwoMessages);
  const std::vector<int> draws = DrawsFrom(5, 40, 2);
  Controller().ScheduleNotifications();
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 40u);
  std::set<int> messageIds;
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(scheduled[i].Id, 1000000 + 1000 * kTwoMessages[draws[i]].Id + delays[i]);
    // Undoes the id formula: integer division drops the delay, so 1002007 gives (1002007 -
    // 1000000) / 1000 = 2. This holds because the delays here are below 1000.
    messageIds.insert((scheduled[i].Id - 1000000) / 1000);
  }
  // Both messages must turn up. A single draw reused for all the delays would leave only one id in
  // the set.
  EXPECT_EQ(messageIds, (std::set<int>{1, 2}));
}

TEST_F(NotificationsControllerTest, ARepeatedDelayDrawingTheSameMessageReplacesTheFirst) {
  // With a single message both draws pick it, so both entries get 1000000 + 3000 + 24 = 1003024.
  // The service keeps one entry per id.
  Configure({24, 24}, {Message(3, {{"en", "only"}})});
  Controller().UpdateNotifications();
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].Id, 1003024);
}

TEST_F(NotificationsControllerTest, AnEmptyDelayListOnlyCancels) {
  // Plants an entry that the settings do not know, so that an empty plan afterwards proves the old
  // one was cancelled and not merely left unfilled.
  Controller().SendNotification(42, "old", "old", 3600);
  ASSERT_EQ(Scheduled().size(), 1u);
  Configure({}, kTwoMessages);
  Controller().UpdateNotifications();
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationsControllerTest, AnEmptyMessageListSchedulesNothingAndDrawsNothing) {
  Controller().SendNotification(42, "old", "old", 3600);
  Configure({24, 72}, {});
  // Seeds before the update and again after the next draw. If the update had drawn even once, the
  // two numbers would come from different places in the sequence; the wide range makes a chance
  // match unlikely.
  kiln::Random::Seed(9);
  Controller().UpdateNotifications();
  EXPECT_TRUE(Scheduled().empty());
  const int next = kiln::Random::Range(0, 1000000);
  kiln::Random::Seed(9);
  EXPECT_EQ(next, kiln::Random::Range(0, 1000000));
}

TEST_F(NotificationsControllerTest, DelaysThatCannotBeScheduledAreSkippedWithAWarning) {
  // -1: would fire at once; 600000 h: its seconds do not fit an int.
  Configure({-1, 24, 600000}, {Message(1, {{"en", "x"}})});
  Controller().UpdateNotifications();
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].Id, 1001024);
  EXPECT_TRUE(log.ContainsWarning("delay of -1 h"));
  EXPECT_TRUE(log.ContainsWarning("delay of 600000 h"));
}

TEST_F(NotificationsControllerTest, AMessageIdWhoseNotificationIdOverflowsIsSkipped) {
  // The id would be 1000000 + 2147483000 + 24 = 2148483024, past the int limit of 2147483647. The
  // entry is dropped with a warning instead of being scheduled under a wrapped id.
  Configure({24}, {Message(2147483, {{"en", "x"}})});
  Controller().UpdateNotifications();
  EXPECT_TRUE(Scheduled().empty());
  EXPECT_TRUE(log.ContainsWarning("message 2147483"));
}

TEST_F(NotificationsControllerTest, EveryStartCountsTheDelaysFromItself) {
  Configure({24}, {Message(1, {{"en", "x"}})});
  Controller().UpdateNotifications();
  // Both updates produce id 1001024, so the plan holds one entry either way. Only the fire time
  // shows that the second start counted afresh: it lies 34 hours after the first start, not 24.
  clock.Advance(TimeSpan::FromHours(10));
  const long long now = LocalNowTicks();
  Controller().UpdateNotifications();
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].Content.FireTime.Ticks(), now + 24 * kTicksPerHour);
}

TEST_F(NotificationsControllerTest, SendNotificationFiresTheGivenSecondsFromLocalNow) {
  const long long now = LocalNowTicks();
  Controller().SendNotification(17, "Title", "Text", 90);
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  // Compares the whole record. The id 17 is used exactly as passed, without the formula that
  // applies to planned notifications, and the seconds are added to local time.
  EXPECT_EQ(scheduled[0], (ScheduledNotification{17, "Lanternmoth_Default_Channel",
                                                 {"Title", "Text", "ic_notify", DateTime(now + 90 * TimeSpan::kTicksPerSecond,
                                                                                         DateTimeKind::Local)}}));
}

struct IdRow {
  int messageId;
  int delay;
  int expected;
};

// Columns: message id, delay in hours, the notification id.
class NotificationIds : public testing::TestWithParam<IdRow> {};

TEST_P(NotificationIds, FollowTheFormula) {
  // Called without a controller, as the function is static and depends on its two arguments alone.
  // It returns a wrapped number for large input and does not refuse it; the refusal seen in the
  // overflow test belongs to scheduling.
  EXPECT_EQ(NotificationsController::CreateNotificationId(GetParam().messageId, GetParam().delay), GetParam().expected);
}

// For message -1 and delay 5 the sum is 1000000 - 1000 + 5 = 999005. The last row adds up to
// 2149483000, and taking away 2^32 leaves -2145484296. Ids stay distinct only for delays from 0 to
// 999: message 1 with delay 1000 would equal message 2 with delay 0.
INSTANTIATE_TEST_SUITE_P(Rows, NotificationIds,
                         testing::Values(IdRow{1, 24, 1001024}, IdRow{2, 72, 1002072}, IdRow{0, 0, 1000000},
                                         IdRow{1, 168, 1001168}, IdRow{999, 999, 1999999}, IdRow{-1, 5, 999005},
                                         // Wraps as 32-bit arithmetic does instead of overflowing.
                                         IdRow{2147483, 1000000, -2145484296}));

struct LanguageRow {
  const char* player;
  std::vector<LocalizedStrings> texts;
  const char* expected;
};

// Columns: the player's language code, the message's texts, the notification text.
class NotificationTexts : public NotificationsControllerTest, public testing::WithParamInterface<LanguageRow> {};

TEST_P(NotificationTexts, FollowThePlayerLanguage) {
  PlayerSystemSettings::SetLocalName(GetParam().player);
  Configure({24}, {Message(1, GetParam().texts)});
  Controller().UpdateNotifications();
  // One notification is expected in every row, so a message without a usable text is still
  // scheduled, with empty text.
  ASSERT_EQ(Scheduled().size(), 1u);
  EXPECT_EQ(Scheduled()[0].Content.Text, GetParam().expected);
}

// The player's code is looked up first, then "en", then the text is empty. Codes must match in
// case: "RU" misses "ru" and falls to English, while "ru" against "RU" and "EN" finds neither. Of
// two "pt" entries the first wins.
INSTANTIATE_TEST_SUITE_P(
    Rows, NotificationTexts,
    testing::Values(LanguageRow{"ru", {{"en", "Hello"}, {"ru", "Привет"}}, "Привет"},
                    LanguageRow{"de", {{"en", "Hello"}, {"ru", "Привет"}}, "Hello"},
                    LanguageRow{"de", {{"ru", "Привет"}, {"fr", "Salut"}}, ""},
                    LanguageRow{"RU", {{"ru", "Привет"}, {"en", "Hello"}}, "Hello"},
                    LanguageRow{"ru", {{"RU", "Привет"}, {"EN", "Hello"}}, ""},
                    LanguageRow{"pt", {{"pt", "Olá"}, {"pt", "Oi"}, {"en", "Hello"}}, "Olá"},
                    LanguageRow{"it", {}, ""}));

TEST_F(NotificationsControllerTest, AuthorizationAnswersTrueOnItsFirstStepThenWaitsAFrame) {
  std::vector<bool> answers;
  auto running = Host().StartRoutine(Controller().RequestAuthorization([&](bool granted) { answers.push_back(granted); }));
  // Checked before any frame has passed: starting the routine runs it up to its first wait, and
  // the callback has been called by then.
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  EXPECT_TRUE(running.IsRunning());
  Frames(1);
  EXPECT_FALSE(running.IsRunning());
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NotificationsControllerTest, AuthorizationWithoutACallbackStillEnds) {
  // A null callback is accepted, and the routine must still run to its end.
  auto running = Host().StartRoutine(Controller().RequestAuthorization(nullptr));
  Frames(1);
  EXPECT_FALSE(running.IsRunning());
}

TEST_F(NotificationsControllerTest, TheOpenedByIdIsReportedAsDecimalText) {
  // No value means that no notification opened the game, which callers can tell apart from any id.
  EXPECT_EQ(Controller().GetLastNotificationId(), std::nullopt);
  service->SetOpenedNotificationId(1002072);
  EXPECT_EQ(Controller().GetLastNotificationId(), std::optional<std::string>("1002072"));
}

TEST_F(NotificationsControllerTest, InitializeReadiesThePlatformService) {
  Controller().Initialize();
  EXPECT_TRUE(service->IsInitialized());
}

TEST_F(NotificationsControllerTest, AStartRebuildsThePlanThenReportsAuthorizationThenTheOpening) {
  Configure({24, 72}, kTwoMessages);
  // A leftover from an earlier session, with an id outside the planned range, so its removal can
  // be checked by id below.
  Controller().SendNotification(5, "stale", "stale", 60);
  // Has to be set before the start, which is when the opening id is read.
  service->SetOpenedNotificationId(1001024);
  Controller().StartOnGameScene(Host());

  EXPECT_TRUE(service->IsInitialized());
  auto scheduled = Scheduled();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_TRUE(std::none_of(scheduled.begin(), scheduled.end(), [](const auto& n) { return n.Id == 5; }));
  // The order is part of the check, and both events are present before a single frame has passed.
  EXPECT_EQ(AnalyticsController::Instance()->TrackedEvents(),
            (std::vector<Event>{{"TrackNotificationAuthorizeState", "true"}, {"TrackOpenByLocalNotification", "1001024"}}));
  // Lets the authorization routine finish, and shows that its remaining steps report nothing more.
  Frames(2);
  EXPECT_EQ(AnalyticsController::Instance()->TrackedEvents().size(), 2u);
}

TEST_F(NotificationsControllerTest, AStartNotOpenedByANotificationReportsOnlyTheAuthorization) {
  Configure({24}, kTwoMessages);
  Controller().StartOnGameScene(Host());
  EXPECT_EQ(AnalyticsController::Instance()->TrackedEvents(),
            (std::vector<Event>{{"TrackNotificationAuthorizeState", "true"}}));
}

// A person starts the game by tapping a notification: the id written before the
// start reaches analytics, and only at that start.
class OpenedByTapTest : public testing_support::EngineTest {};

TEST_F(OpenedByTapTest, TheTappedNotificationIsReportedOnce) {
  fs::create_directories(dataDir.Path() / "sdk");
  // The temporary stream closes at the end of this statement, so the id is on disk before the
  // start reads it. The line break after the number must not reach analytics.
  std::ofstream(dataDir.Path() / "sdk" / "notification_opened.txt") << "1002168\n";
  auto* host = kiln::GameObject::Create("SceneController")->AddComponent<RoutineHost>();
  // This fixture installs no service, so the start uses the default one, which looks in the "sdk"
  // folder of the data directory.
  NotificationsController::Instance().StartOnGameScene(*host);
  EXPECT_EQ(AnalyticsController::Instance()->TrackedEvents().back(), (Event{"TrackOpenByLocalNotification", "1002168"}));
  // Reading the id uses the file up, so a later ordinary start has nothing to report.
  EXPECT_FALSE(fs::exists(dataDir.Path() / "sdk" / "notification_opened.txt"));
  // The built-in settings: one notification per delay.
  EXPECT_EQ(NotificationServices::DefaultInstance().ScheduledNotifications().size(), 3u);
}

}  // namespace
