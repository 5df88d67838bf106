// The analytics controller's game reports: the per-level values and play time, word
// selection and completion, the cloud-save summary, retention and session milestones,
// the device-id chain and ad revenue.
#include <gtest/gtest.h>

#include "analytics/AdsProviderAnalyst.h"
#include "analytics/AnalyticsController.h"
#include "analytics/PlayerLifeTimeAnalytics.h"
#include "analytics/RevenueInfo.h"
#include "analytics/providers/AnalyticsServicesSettings.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/segmentation/Segment.h"
#include "commerce/ads/AdsManager.h"
#include "data/FirebaseManager.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "online/GameSaveData.h"
#include "sdk/ads/MaxSdkCallbacks.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/AppMetrica.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/crashlytics/Crashlytics.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using Corvane::Screens::Game::SelectWordResult;
using LocalAnalytics::AnalyticsJournal;
using Type = LevelInfo::LevelType;

// Drives the analytics controller through direct calls and raised SDK events, then compares what
// the journal recorded for each service with the exact expected text. Play time advances through
// simulated frames, while days and pauses come from the fixture's clock. Per-level values are also
// read back from PlayerPrefs, where the controller keeps them between calls. The journal is shared
// and accumulates, so tests clear it before the stretch they want to examine. The revenue tests
// extend the same fixture with the ads manager and raise impressions on it.
class ControllerEventsTest : public testing_support::EngineTest {
 protected:
  ControllerEventsTest() {
    // Set before the controller is created, because Firebase reports such as the device id are
    // held back while this is false.
    FirebaseManager::DependenciesCheckFinished = true;
    Corvane::Models::Data::Settings::GameSettings::Instance();
    controller = AnalyticsController::Instance();
    // Lets start-up work run for a few frames; the clear that follows drops whatever it recorded,
    // so tests see only their own events.
    Frames(3);
    AnalyticsJournal::Current().Clear();
  }
  // The flag is static and would otherwise stay set for the tests that run afterwards.
  ~ControllerEventsTest() override { FirebaseManager::DependenciesCheckFinished = false; }
  // "name params" of the AppMetrica events (it receives every dictionary whole).
  static std::vector<std::string> Metrica(const std::string& only = "") {
    // An empty filter keeps every event name. Calls other than ReportEvent, such as profile
    // updates, are left out either way.
    std::vector<std::string> lines;
    for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica))
      if (c.call == "ReportEvent" && (only.empty() || c.name == only)) lines.push_back(c.name + " " + c.params.dump());
    return lines;
  }
  // The names of the events Firebase logged, in order, with their parameters.
  static std::vector<std::string> Firebase() {
    // Property updates are skipped here, so exact comparisons concern events alone.
    std::vector<std::string> lines;
    for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase))
      if (c.call == "LogEvent") lines.push_back(c.name + " " + c.params.dump());
    return lines;
  }
  void Seconds(int n) {
    // Advances in tenths of a second, so Seconds(5) is fifty ticks and time counters grow in small
    // steps as they would during play.
    for (int i = 0; i < n * 10; ++i) Tick(0.1f);
  }
  AnalyticsController* controller = nullptr;
  const AnalyticsController::MechanicsList none;
};

TEST_F(ControllerEventsTest, ACorrectWordReportsTheSecondsSinceTheLastOneAndAWrongOneLeavesTheMark) {
  // Starting the level sets the mark from which the first word's seconds are counted.
  controller->TrackStartLevel(Type::Simple, "en", 3, none, 40, AnalyticsController::LevelInfoState::Start);
  Seconds(30);
  // Shows up as open_letters being true on the correct word that follows.
  controller->TrackSelectWordHintedCharacters(true);
  controller->TrackSelectWord(Type::Simple, "cat", 3, SelectWordResult::Correct, "en", none);
  // Both later words report 5: they are measured from the correct word, and the wrong one does not
  // move the mark. Neither carries the two hint keys that a correct word has.
  Seconds(5);
  controller->TrackSelectWord(Type::Simple, "cta", 3, SelectWordResult::Wrong, "en", none);
  controller->TrackSelectWord(Type::Simple, "cat", 3, SelectWordResult::AlreadyFound, "en", none);
  EXPECT_EQ(Metrica("select_word"),
            (std::vector<std::string>{
                R"(select_word {"words":"cat","levels":3,"type":"correct","language":"en","seconds_after_last_finding":30,"open_letters":true,"found_after_any_hint":false})",
                R"(select_word {"words":"cta","levels":3,"type":"wrong","language":"en","seconds_after_last_finding":5})",
                R"(select_word {"words":"cat","levels":3,"type":"already_found","language":"en","seconds_after_last_finding":5})"}));
}

TEST_F(ControllerEventsTest, CompletionSendsItsKeysInOrderAndOnlyThatLevelsTime) {
  // A level left over from an earlier run: its stored time must not carry over.
  kiln::PlayerPrefs::SetInt("_LevelPlayTime_en_Simple", 500);
  controller->TrackStartLevel(Type::Simple, "en", 7, none, 90, AnalyticsController::LevelInfoState::Start);
  // Completion must report 12 seconds; if the leftover 500 survived the start, it would report
  // 512.
  Seconds(12);
  // The two spends, 25 here and 5 after the hint, add up to the 30 reported at completion.
  controller->TrackLevelSpendCoins(Type::Simple, 25);
  controller->TrackUseHint(Type::Simple, "en", 7, Corvane::Models::PlayerItem::Lightning);
  controller->TrackLevelSpendCoins(Type::Simple, 5);
  // Stored as comma-separated text but reported as an array, with the repeated word kept twice.
  kiln::PlayerPrefs::SetString("_LevelDescriptionWords_en_Simple", "apple,apple");
  controller->TrackCompleteLevel(Type::Simple, "en", 7, none, 60);
  // These ten seconds come after completion and must not count, so the stored time is still 12
  // further down.
  Seconds(10);
  EXPECT_FALSE(controller->IsTrackingLevelTime(Type::Simple)) << "the counter stops at completion";
  auto calls = AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica);
  auto complete = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.name == "complete_level"; });
  // Stops the test here if the event is absent, since the iterator is dereferenced below.
  ASSERT_NE(complete, calls.end());
  std::vector<std::string> keys;
  // Collecting the keys as a list makes their order part of the check, as well as their presence.
  for (const auto& [key, value] : complete->params.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"language", "levels", "coins_left", "local_time", "complete_time",
                                            "spend_coins", "open_description_words"}))
      << "no mechanics key without mechanics";
  EXPECT_EQ(complete->params["complete_time"], 12);
  EXPECT_EQ(complete->params["spend_coins"], 30);
  EXPECT_EQ(complete->params["open_description_words"], kiln::Json::array({"apple", "apple"}));
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple"), 12);

  // A reopened level goes on from its values; a fresh start resets them.
  controller->TrackStartLevel(Type::Simple, "en", 7, none, 60, AnalyticsController::LevelInfoState::Reopen);
  // Reopening continues from the stored 12 seconds, so two more give 14, and the hint mark is
  // still set.
  Seconds(2);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple"), 14);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_WordIsHintUsed_en_Simple"), 1);
  controller->TrackScreen(Corvane::Screens::Screen::Main);
  EXPECT_FALSE(controller->IsTrackingLevelTime(Type::Simple)) << "another screen stops the counter";
  // The stored keys hold the language and level type but not the number, so level 8 uses the same
  // entries as level 7 and has to reset them.
  controller->TrackStartLevel(Type::Simple, "en", 8, none, 60, AnalyticsController::LevelInfoState::Start);
  // The default of -1 tells a zero that was really written from a key that is missing.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LevelPlayTime_en_Simple", -1), 0);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_LevelSpendCoins_en_Simple", -1), 0);
  EXPECT_EQ(kiln::PlayerPrefs::GetString("_TrackDeadLockItem_en_Simple"), "DeadlockNotActivated");
}

TEST_F(ControllerEventsTest, TheDeadlockHintIsReportedUsedOnceAndOnlyForTheOfferedItem) {
  using Corvane::Models::PlayerItem;
  controller->TrackStartLevel(Type::Simple, "en", 2, none, 0, AnalyticsController::LevelInfoState::Start);
  // Offers Lightning, which makes it the one item whose use can be reported.
  controller->TrackDeadlockHint(Type::Simple, 2, "en", PlayerItem::Lightning);
  // Rocket was not the item offered, so this produces no event and leaves the offer open for the
  // next call.
  controller->TrackDeadlockHintUse(Type::Simple, PlayerItem::Rocket);
  controller->TrackDeadlockHintUse(Type::Simple, PlayerItem::Lightning);
  // The offer was already used by the call before, so the repeat is silent.
  controller->TrackDeadlockHintUse(Type::Simple, PlayerItem::Lightning);
  EXPECT_EQ(Metrica("deadlock_hint"), (std::vector<std::string>{
                                          R"(deadlock_hint {"levels":2,"language":"en","type":"lightning"})",
                                          R"(deadlock_hint {"use_after_showing":true})"}));
}

TEST_F(ControllerEventsTest, TheCloudSaveSummaryListsLevelsAndHints) {
  Corvane::Modules::CloudSave::GameSaveData local;
  local.CoinsCount = 120;
  // The sum takes the first number of each locale, 12 + 3 = 15; the last number does not appear in
  // the report. The level list separates locales with two spaces.
  local.LocaleProgresses = {{"en", 12, 0}, {"ru", 3, 1}};
  // Hint names become lower-case keys and counts become text. A count of zero is still listed.
  local.Hints = {{"Rocket", 2}, {"Wand", 0}};
  // The cloud side is default data, so it reports zero coins, an empty level list and no hint
  // keys.
  controller->TrackCloudSaveRestore(local, {});
  EXPECT_EQ(Metrica(), std::vector<std::string>{
                           R"(cloud_save_restored {"local":{"coins":"120","levels_sum":15,"levels":"en-12  ru-3","rocket":"2","wand":"0"},"cloud":{"coins":"0","levels_sum":0,"levels":""}})"});
}

TEST_F(ControllerEventsTest, RetentionSendsEveryTableDayUpToTheCountOncePerCount) {
  controller->TrackRetention();
  EXPECT_TRUE(Metrica().empty()) << "day 0";
  // Columns: days since the first start, the retention days sent.
  const std::vector<std::pair<int, std::vector<int>>> cases = {
      {2, {1, 2}}, {3, {1, 2, 3}}, {3, {}}, {8, {1, 2, 3, 4, 5, 6, 7}}, {10, {1, 2, 3, 4, 5, 6, 7, 10}}};
  // Every row is offset from this one moment, so the day counts do not build on each other.
  const kiln::DateTime first = clock.UtcNow();
  // Each new count sends the whole run of table days again: 3 sends days 1 to 3, and a second call
  // at 3 sends nothing. Day 8 has no event of its own, so that count sends 1 to 7, while 10 adds
  // day 10.
  for (const auto& [days, sent] : cases) {
    // The extra hour keeps the time clear of the exact day boundary.
    clock.SetUtcNow(first.AddDays(days).AddHours(1));
    AnalyticsJournal::Current().Clear();
    controller->TrackRetention();
    std::vector<std::string> expected;
    for (int d : sent) expected.push_back("retention_day_" + std::to_string(d) + " {}");
    EXPECT_EQ(Metrica(), expected) << days;
    // The property holds the real day count, so it reads 8 even though the last event sent was for
    // day 7.
    if (!sent.empty()) EXPECT_EQ(controller->UserProperties().at("rl_retention_day"), std::to_string(days));
  }
}

TEST_F(ControllerEventsTest, SessionAndLifetimeMilestonesFireOncePerThreshold) {
  auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().AnalyticsSettings;
  // Replaces the thresholds on the shared settings object, so the expected events do not depend on
  // the configured ones.
  settings.SessionNumberEvents = {1, 5};
  settings.TotalLifeTimeEvents = {300};
  // Jumping straight to 6 passes both 1 and 5, so both events fire, in ascending order. Moving on
  // to 7 crosses nothing.
  controller->SetSessionsNumber(6);
  controller->SetSessionsNumber(7);
  controller->SetTotalLifeTime(290);
  // The step from 290 to 320 crosses 300 and fires the event; 400 is past a threshold already
  // reported.
  controller->SetTotalLifeTime(320);
  controller->SetTotalLifeTime(400);
  EXPECT_EQ(Metrica(), (std::vector<std::string>{"session_1 {}", "session_5 {}", "life_time_300 {}"}));
  // The last session number is stored even when it fired no event, as with 7 here.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_aLastLoggedSessionNumber"), 7);
}

TEST_F(ControllerEventsTest, APauseLongerThanTheLimitStartsANewSession) {
  auto* life = kiln::GameObject::Create("life")->AddComponent<Corvane::Modules::Analytics::PlayerLifeTimeAnalytics>();
  // The component needs a frame to start, and starting opens the first session.
  Frames(1);
  EXPECT_EQ(Metrica(), std::vector<std::string>{R"(new_session {"state":"default"})"});
  // Columns: seconds paused, whether a new session began.
  for (auto [seconds, fresh] : std::vector<std::pair<int, bool>>{{60, false}, {61, true}}) {
    AnalyticsJournal::Current().Clear();
    life->Pause();
    // Moves the clock without running frames, as a real pause would. The limit is exclusive: 60
    // seconds keeps the session and 61 begins another.
    clock.Advance(kiln::TimeSpan(0, 0, seconds));
    life->Resume();
    EXPECT_EQ(Metrica(), fresh ? std::vector<std::string>{R"(new_session {"state":"background"})"}
                               : std::vector<std::string>{})
        << seconds;
  }
  // The session counts once it has lasted more than a minute of foreground time.
  Seconds(61);
  EXPECT_TRUE(life->IsCurrentSessionSaved());
  // Two sessions have been announced by now, but only the one that lasted over a minute is
  // counted.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_ltSessionNumber"), 1);
  // A lower bound is enough, since play time grows in fractions of a second while the stored total
  // is a whole number.
  EXPECT_GE(kiln::PlayerPrefs::GetInt("_ltTotalLifeTime"), 60);
}

TEST_F(ControllerEventsTest, TheDeviceIdWaitsForTheDependencyCheckThenGoesOutOnce) {
  // Undoes the constructor's setting to recreate a start where the dependency check is still
  // running.
  FirebaseManager::DependenciesCheckFinished = false;
  Io::AppMetrica::AppMetrica::Activate();
  Frames(4);
  const std::string id = controller->AppmetricaDeviceId();
  // Must hold before going on: with an empty id, the later comparisons could match a user id that
  // was never set.
  ASSERT_EQ(id.size(), 32u) << "the device id has come";
  EXPECT_TRUE(AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase).empty()) << "but nothing went out";
  EXPECT_EQ(Firebase::Crashlytics::Crashlytics::UserId(), "");
  FirebaseManager::DependenciesCheckFinished = true;
  // The event releases the held id, which then reaches Crashlytics as user id and custom key, the
  // user properties and the segment attribute.
  FirebaseManager::OnInitialize.Raise();
  EXPECT_EQ(Firebase::Crashlytics::Crashlytics::UserId(), id);
  EXPECT_EQ(Firebase::Crashlytics::Crashlytics::CustomKey("rl_am_device_id"), id);
  EXPECT_EQ(controller->UserProperties().at("rl_am_device_id"), id);
  using Quorvex::UserAttribution::Attributes::StringAttribute;
  EXPECT_EQ(Corvane::Modules::Segmentation::Segment::Instance()
                .Get<StringAttribute>(Corvane::Modules::Segmentation::AttributeNames::DeviceId)
                ->GetValue(),
            id);
  AnalyticsJournal::Current().Clear();
  // A second report that the check is done must not send the id again, so the journal cleared just
  // above stays empty.
  FirebaseManager::OnInitialize.Raise();
  EXPECT_TRUE(AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase).empty()) << "the id goes out once";
}

TEST_F(ControllerEventsTest, TheAttributionSdkStartsWithTheConfiguredKeyAndHostNeverLogged) {
  const auto& services = Corvane::Modules::Analytics::AnalyticsServicesSettings::Instance();
  ASSERT_EQ(services.AppsFlyerDevKey.size(), 22u);
  // The SDK wrapper is asked only for the key's length, while the host is compared whole.
  EXPECT_EQ(AppsFlyerSDK::AppsFlyer::DevKeyLength(), 22u);
  EXPECT_EQ(AppsFlyerSDK::AppsFlyer::Host(), services.AppsFlyerHost);
  EXPECT_TRUE(AppsFlyerSDK::AppsFlyer::IsStarted());
  EXPECT_TRUE(AppsFlyerSDK::AppsFlyerAdRevenue::IsStarted());
  for (const std::string& secret : {services.AppsFlyerDevKey, services.AppsFlyerHost})
    for (auto level : {kiln::LogLevel::Info, kiln::LogLevel::Warning, kiln::LogLevel::Error})
      EXPECT_FALSE(log.Contains(level, secret)) << secret;
}

TEST_F(ControllerEventsTest, ConversionDataSetsTheSourceAttributesItCarries) {
  using Quorvex::UserAttribution::Attributes::StringAttribute;
  using Corvane::Modules::Segmentation::AttributeNames;
  auto& segment = Corvane::Modules::Segmentation::Segment::Instance();
  // Gives the campaign a known value, so that any overwrite or clearing by the calls below would
  // show.
  segment.Get<StringAttribute>(AttributeNames::kUASourceCampain)->SetValue("old");
  controller->onConversionDataSuccess(R"({"media_source":"tiktok"})");
  // Malformed text is ignored: the network set by the previous call and the old campaign both
  // stay.
  controller->onConversionDataSuccess("{not json");
  EXPECT_EQ(segment.Get<StringAttribute>(AttributeNames::kUASourceNetwork)->GetValue(), "tiktok");
  EXPECT_EQ(segment.Get<StringAttribute>(AttributeNames::kUASourceCampain)->GetValue(), "old");
}

// Adds the ads manager to the controller fixture. The base constructor runs first, so the
// controller already exists when the manager is created, and the journal is cleared again
// afterwards.
class RevenueTest : public ControllerEventsTest {
 protected:
  RevenueTest() {
    Corvane::Modules::Ads::AdsManager::Instance();
    AnalyticsJournal::Current().Clear();
  }
  // Raises the manager's revenue event directly, so no ad has to be loaded or shown.
  static void Impression(Ads::AdTypes type, double revenue) {
    Corvane::Modules::Ads::AdsManager::Instance()->Manager().OnRevenueEvent.Raise(type, revenue);
  }
  std::vector<std::string> Revenues() {
    // Gives reports that wait for the next frame a chance to go out before the journal is read.
    Frames(1);
    std::vector<std::string> names;
    for (const auto& line : Firebase()) names.push_back(line);
    // Emptying the journal makes each call return only what was sent since the previous one.
    AnalyticsJournal::Current().Clear();
    return names;
  }
};

TEST_F(RevenueTest, ARewardedImpressionReportsItsKindThenTheTotalAndFeedsTheEcpm) {
  Impression(Ads::AdTypes::Rewarded, 0.02);
  EXPECT_EQ(Revenues(), (std::vector<std::string>{R"(ad_revenue_rewarded {"value":0.02,"currency":"USD"})",
                                                  R"(ad_revenue {"value":0.02,"currency":"USD"})"}));
  auto& totals = Corvane::Modules::Analytics::RevenueInfo::Instance();
  EXPECT_NEAR(totals.RewardedAdRevenue(), 0.02, 1e-9);
  EXPECT_NEAR(totals.TotalAdRevenue(), 0.02, 1e-9);
  using Quorvex::UserAttribution::Attributes::CompositeDateAttributeArray;
  auto* ecpm = Corvane::Modules::Segmentation::Segment::Instance().Get<CompositeDateAttributeArray>(
      Corvane::Modules::Segmentation::AttributeNames::kEcpmRewarded);
  EXPECT_EQ(Quorvex::UserAttribution::Attributes::AttributeNumber(ecpm->Count()), 1);
  // One impression worth 0.02 is recorded per thousand, 0.02 * 1000 = 20, as a single entry.
  EXPECT_NEAR(Quorvex::UserAttribution::Attributes::AttributeNumber(ecpm->Sum()), 20.0, 1e-9);

  // An app-open ad has no event of its own kind, so only the total is reported and the rewarded
  // sum does not move.
  Impression(Ads::AdTypes::AppOpen, 0.01);
  EXPECT_EQ(Revenues(), std::vector<std::string>{R"(ad_revenue {"value":0.01,"currency":"USD"})"});
  EXPECT_NEAR(totals.RewardedAdRevenue(), 0.02, 1e-9);
}

TEST_F(RevenueTest, ThresholdsFireOnceWhenTheTotalFirstReachesThem) {
  auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().AnalyticsSettings;
  settings.RevenueEvents = {{1.0f, "revenue_1"}, {5.0f, "revenue_5"}};
  // From 0.98 the total goes to 1.03, which passes 1, then to 1.53 with no event, then to 5.00,
  // which reaches 5, and last to 5.10, where both thresholds have already fired.
  Corvane::Modules::Analytics::RevenueInfo::Instance().TotalAdRevenue(0.98);
  // Columns: an impression's revenue, the threshold events it fires.
  const std::vector<std::pair<double, std::vector<std::string>>> cases = {
      {0.05, {"revenue_1 {}"}}, {0.5, {}}, {3.47, {"revenue_5 {}"}}, {0.1, {}}};
  for (const auto& [revenue, fired] : cases) {
    Impression(Ads::AdTypes::Interstitial, revenue);
    auto sent = Revenues();
    // Skips the report for the ad kind and the one for the total, which come first; the range
    // relies on both being present.
    std::vector<std::string> thresholds(sent.begin() + 2, sent.end());
    EXPECT_EQ(thresholds, fired) << revenue;
  }
}

TEST_F(RevenueTest, ASecondInitialisationReportNeverDoublesTheRevenueReports) {
  // If each raise subscribed the revenue handler again, the single banner below would give more
  // than two lines.
  Corvane::Modules::Ads::AdsManager::OnInitialize.Raise(true);
  Corvane::Modules::Ads::AdsManager::OnInitialize.Raise(true);
  Impression(Ads::AdTypes::Banner, 0.001);
  EXPECT_EQ(Revenues().size(), 2u) << "ad_revenue_banner and ad_revenue, once each";
}

TEST_F(RevenueTest, MediationImpressionsGoStraightToFirebaseAndTheAdRevenueModule) {
  // The reports use the format INTER, the source Vungle, the unit name and the revenue; the other
  // texts in this record do not appear in them.
  MaxSdkBase::AdInfo ad{"p", "INTER", "c", "d", "Vungle", "np", "unit3", 0.004, "w", "t"};
  MaxSdkCallbacks::Interstitial::OnAdRevenuePaidEvent.Raise("unit3", ad);
  const std::string parameters =
      R"({"ad_platform":"AppLovin","ad_source":"Vungle","ad_unit_name":"unit3","ad_format":"INTER","value":0.004,"currency":"USD"})";
  // Read without running a frame first, unlike the manager's revenue reports. The same parameters
  // go out under two event names.
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"ad_impression " + parameters, "max_ad_impression " + parameters}));
  auto flyer = AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppsFlyer);
  // Guards the index below.
  ASSERT_EQ(flyer.size(), 1u);
  // Here the value is text and the platform is absent, while Firebase receives a number and names
  // the platform.
  EXPECT_EQ(flyer[0].params["additional"].dump(),
            R"({"ad_source":"Vungle","ad_unit_name":"unit3","ad_format":"INTER","value":"0.004","currency":"USD"})");
}

}  // namespace
