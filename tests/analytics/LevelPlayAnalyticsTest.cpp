// Level analytics inside the running game: the deadlock check that needs the game
// screen, and the play-time counter that stops when another screen takes over.
#include <gtest/gtest.h>

#include "analytics/AdsProviderAnalyst.h"
#include "analytics/AnalyticsController.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/crashlytics/Crashlytics.h"
#include "sdk/remoteconfig/FirebaseRemoteConfig.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Modules::Analytics::AnalyticsController;
using LocalAnalytics::AnalyticsJournal;
using Type = Corvane::Models::Data::LevelInfo::LevelType;

class LevelPlayAnalyticsTest : public testing_support::GameStartTest {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_EQ(Corvane::Screens::ScreensRouter::Instance()->CurrentScreen().Value(), Corvane::Screens::Screen::Game);
    AnalyticsJournal::Current().Clear();
  }
  // Frames and the wall clock both move on, as in a real run.
  void Wait(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      clock.Advance(kiln::TimeSpan::FromSeconds(1.0 / 60));
      Tick(1.0f / 60);
    }
  }
  static std::vector<std::string> Deadlock() {
    std::vector<std::string> lines;
    for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica))
      if (c.name == "deadlock_hint" && c.params.contains("use_after_showing")) lines.push_back(c.params.dump());
    return lines;
  }
};

TEST_F(LevelPlayAnalyticsTest, AnOfferedHintUnusedForTwentySecondsIsReportedMissedOnce) {
  auto* analytics = AnalyticsController::Instance();
  analytics->TrackDeadlockHint(Type::Simple, 0, "en", PlayerItem::Rocket);
  Wait(19.0);
  EXPECT_TRUE(Deadlock().empty());
  Wait(2.0);
  EXPECT_EQ(Deadlock(), std::vector<std::string>{R"({"use_after_showing":false})"});
  analytics->TrackDeadlockHintUse(Type::Simple, PlayerItem::Rocket);
  Wait(25.0);
  EXPECT_EQ(Deadlock(), (std::vector<std::string>{R"({"use_after_showing":false})", R"({"use_after_showing":true})"}))
      << "a later use still counts; the check reports once";
}

TEST_F(LevelPlayAnalyticsTest, AHintUsedWithinTheCheckIsReportedOnlyAsUsed) {
  auto* analytics = AnalyticsController::Instance();
  analytics->TrackDeadlockHint(Type::Simple, 0, "en", PlayerItem::Lightning);
  Wait(5.0);
  analytics->TrackDeadlockHintUse(Type::Simple, PlayerItem::Lightning);
  Wait(20.0);
  EXPECT_EQ(Deadlock(), std::vector<std::string>{R"({"use_after_showing":true})"});
}

TEST_F(LevelPlayAnalyticsTest, PlayTimeCountsOnlyWhileTheGameScreenShows) {
  auto* analytics = AnalyticsController::Instance();
  EXPECT_TRUE(analytics->RevenueAnalyst().IsSubscribedToAdLibrary()) << "the ad library was set up at start";
  ASSERT_TRUE(analytics->IsTrackingLevelTime(Type::Simple));
  const int before = kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple");
  Wait(3.0);
  EXPECT_GE(kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple"), before + 2);
  analytics->TrackScreen(Corvane::Screens::Screen::Main);
  const int left = kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple");
  Wait(5.0);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple"), left);
}

TEST_F(LevelPlayAnalyticsTest, AnOpenDialogPausesTheCounterAndNoneIsMadeUnderIt) {
  auto* analytics = AnalyticsController::Instance();
  ASSERT_NE(Corvane::Dialogs::DialogsManager::Instance()->ShowDictionaryDialog(), nullptr);
  Wait(0.5);
  analytics->TryTrackLevelTime(Type::Simple, true);
  EXPECT_FALSE(analytics->IsTrackingLevelTime(Type::Simple)) << "paused while the dialog shows";
  analytics->TryTrackLevelTime(Type::DailyLevel, true);
  EXPECT_FALSE(analytics->IsTrackingLevelTime(Type::DailyLevel)) << "none made under a dialog";
}

TEST_F(LevelPlayAnalyticsTest, TheDeviceIdReachesTheServicesAndRemoteConfigIsFetchedAgain) {
  auto* analytics = AnalyticsController::Instance();
  const std::string id = analytics->AppmetricaDeviceId();
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(analytics->UserProperties().at("rl_am_device_id"), id);
  EXPECT_EQ(Firebase::Crashlytics::Crashlytics::UserId(), id);
  auto* local = dynamic_cast<Firebase::RemoteConfig::LocalRemoteConfig*>(&Firebase::RemoteConfig::FirebaseRemoteConfig::DefaultInstance());
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->SourceReads(), 2) << "the first synchronisation, then one fetch once the id was known";
}

}  // namespace
