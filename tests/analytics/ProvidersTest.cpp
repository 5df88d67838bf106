// The analytics fan-out and what each of the four services receives.
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AnalyticsController.h"
#include "analytics/providers/AnalyticsAggregator.h"
#include "analytics/providers/AppMetricaAnalyticsProvider.h"
#include "analytics/providers/AppsFlyerAnalyticsProvider.h"
#include "analytics/providers/FacebookAnalyticsProvider.h"
#include "analytics/providers/FirebaseAnalyticsProvider.h"
#include "data/FirebaseManager.h"
#include "data/settings/GameSettings.h"
#include "engine/Application.h"
#include "online/social/FacebookHelper.h"
#include "sdk/EngineBinding.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/AppMetrica.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FacebookSdk.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::Modules::Analytics;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::FirebaseServices::FirebaseManager;
using LocalAnalytics::AnalyticsCall;
using LocalAnalytics::AnalyticsJournal;

class ProvidersTest : public testing_support::EngineTest {
 protected:
  // The registry and the controller report on their own when they are made; they are
  // made first so the journal holds only what a test sends.
  ProvidersTest() {
    FirebaseManager::DependenciesCheckFinished = true;
    GameSettings::Instance();
    AnalyticsController::Instance();
    AnalyticsJournal::Current().Clear();
  }
  ~ProvidersTest() override { FirebaseManager::DependenciesCheckFinished = false; }
  static const std::vector<AnalyticsCall>& Calls(const char* service) {
    return AnalyticsJournal::Current().Calls(service);
  }
  // "call name params" of each recorded call.
  static std::vector<std::string> Lines(const char* service) {
    std::vector<std::string> lines;
    for (const auto& c : Calls(service)) lines.push_back(c.call + " " + c.name + " " + c.params.dump());
    return lines;
  }
  static Purchasing::PurchaseEventArgs Purchase(std::string receipt) {
    Purchasing::PurchaseEventArgs p;
    p.purchasedProduct.definitionId = "coins_big";
    p.purchasedProduct.metadata = {4.99, "USD"};
    p.purchasedProduct.hasReceipt = !receipt.empty();
    p.purchasedProduct.receipt = std::move(receipt);
    return p;
  }
  static std::string Receipt() {
    kiln::Json payload = {{"json", R"({"orderId":"GPA.1"})"}, {"signature", "c2lnbmF0dXJl"}};
    return kiln::Json({{"Store", "GooglePlay"}, {"TransactionID", "GPA.1"}, {"Payload", payload.dump()}}).dump();
  }
};

// A provider that records the operations it gets, and throws on one of them.
struct Probe : AnalyticsProviderBase {
  Probe(std::vector<std::string>& calls, std::string name, bool throws) : calls(calls), name(std::move(name)), throws(throws) {}
  void TrackEvent(const std::string& eventName) override {
    calls.push_back(name + ":" + eventName);
    if (throws) throw std::runtime_error("service down");
  }
  std::vector<std::string>& calls;
  std::string name;
  bool throws;
};

TEST_F(ProvidersTest, WithoutFacebookEveryReportReachesThreeProvidersInOrder) {
  AnalyticsAggregator aggregator(false);
  EXPECT_EQ(aggregator.ProviderNames(), (std::vector<std::string>{"Firebase", "AppMetrica", "AppsFlyer"}));
  aggregator.TrackEvent("new_install");
  EXPECT_EQ(Lines(AnalyticsJournal::kFirebase), std::vector<std::string>{"LogEvent new_install {}"});
  EXPECT_EQ(Lines(AnalyticsJournal::kAppMetrica), std::vector<std::string>{"ReportEvent new_install {}"});
  EXPECT_EQ(Lines(AnalyticsJournal::kAppsFlyer), std::vector<std::string>{"SendEvent new_install {}"});
  EXPECT_TRUE(Calls(AnalyticsJournal::kFacebook).empty());
  EXPECT_EQ(AnalyticsAggregator(true).ProviderNames().back(), "Facebook");
}

TEST_F(ProvidersTest, FacebookIsMissingOnlyOnOldAndroidVersions) {
  using Corvane::Modules::Social::FacebookHelper;
  // Columns: operating-system description, whether the SDK is available.
  const std::pair<const char*, bool> cases[] = {{"Android OS 6.0 / API-23 (MRA58K)", false},
                                                {"Android OS 5.1 / API-22 (LMY47)", false},
                                                {"Android OS 7.0 / API-24 (NRD90M)", true},
                                                {"API-21 at the start", true},
                                                {"Android OS / API-xx", true},
                                                {"Linux 6.1.0", true}};
  for (const auto& [os, available] : cases) EXPECT_EQ(FacebookHelper::IsFacebookAvailable(os), available) << os;
}

TEST_F(ProvidersTest, AFailingProviderIsLoggedAndTheOthersStillReport) {
  std::vector<std::string> calls;
  std::vector<AnalyticsAggregator::Entry> entries;
  entries.push_back({"One", std::make_unique<Probe>(calls, "one", false)});
  entries.push_back({"Two", std::make_unique<Probe>(calls, "two", true)});
  entries.push_back({"Three", std::make_unique<Probe>(calls, "three", false)});
  entries.push_back({"Four", std::make_unique<Probe>(calls, "four", false)});
  AnalyticsAggregator aggregator(std::move(entries));
  EXPECT_NO_THROW(aggregator.TrackEvent("complete_level"));
  EXPECT_NO_THROW(aggregator.TrackEvent("start_level"));
  EXPECT_EQ(calls, (std::vector<std::string>{"one:complete_level", "two:complete_level", "three:complete_level",
                                             "four:complete_level", "one:start_level", "two:start_level",
                                             "three:start_level", "four:start_level"}));
  EXPECT_TRUE(log.ContainsError("[AnalyticsAggregator] Two failed on TrackEvent complete_level: service down"));
}

TEST_F(ProvidersTest, FirebaseTypesParametersAndSendsUnconvertibleDictionariesBare) {
  FirebaseAnalyticsProvider firebase;
  firebase.TrackEvent("complete_level", kiln::Json{{"levels", 5}, {"language", "en"}});
  firebase.TrackEvent("complete_level", kiln::Json{{"levels", 5}, {"open_letters", true}});
  firebase.TrackEvent("click_on_shop", kiln::Json{{"with_elements", kiln::Json::array({"CoinShine"})}});
  firebase.TrackEvent("empty", kiln::Json::object());
  firebase.TrackEvent("score", "share", 0.5f);
  firebase.TrackValueEvent("ad_revenue", 0.25);
  firebase.TrackCurrencyValueEvent("ad_revenue", 0.25, "USD");
  firebase.TrackProgressionStart("en", 4);
  firebase.TrackProperty("is_test", true);
  firebase.TrackProperty("rl_coins", 120);
  EXPECT_EQ(Lines(AnalyticsJournal::kFirebase),
            (std::vector<std::string>{R"(LogEvent complete_level {"levels":5,"language":"en"})",
                                      "LogEvent complete_level {}", "LogEvent click_on_shop {}", "LogEvent empty {}",
                                      R"(LogEvent score {"share":0.5})", R"(LogEvent ad_revenue {"value":0.25})",
                                      R"(LogEvent ad_revenue {"value":0.25,"currency":"USD"})",
                                      R"(LogEvent level_start {"level_name":"Level_4"})",
                                      R"(SetUserProperty is_test {"value":"True"})",
                                      R"(SetUserProperty rl_coins {"value":"120"})"}));
  EXPECT_TRUE(Calls(AnalyticsJournal::kFirebase)[0].params["levels"].is_number_integer());
}

TEST_F(ProvidersTest, FirebaseDropsEverythingBeforeTheDependencyCheck) {
  FirebaseManager::DependenciesCheckFinished = false;
  FirebaseAnalyticsProvider firebase;
  firebase.TrackEvent("start_level");
  firebase.TrackProperty("rl_coins", 10);
  firebase.TrackProgressionComplete("en", 1);
  EXPECT_TRUE(Calls(AnalyticsJournal::kFirebase).empty());
}

TEST_F(ProvidersTest, ACounterGrowsAtAppMetricaWhileFirebaseHoldsTheLastDelta) {
  AnalyticsAggregator aggregator(false);
  aggregator.TrackPropertyCounter("rl_dl_complete_levels", 1);
  aggregator.TrackPropertyCounter("rl_dl_complete_levels", 1);
  EXPECT_EQ(Io::AppMetrica::AppMetrica::ProfileAttribute("rl_dl_complete_levels"), 2.0);
  EXPECT_EQ(Calls(AnalyticsJournal::kFirebase).back().params["value"], "1");
  aggregator.TrackEvent("select_word", kiln::Json{{"type", "correct"}, {"open", true}});
  EXPECT_EQ(Lines(AnalyticsJournal::kAppMetrica).back(), R"(ReportEvent select_word {"type":"correct","open":true})");
}

TEST_F(ProvidersTest, AppsFlyerGetsOnlyListedAndMultiEventsWithEmptyValues) {
  auto& settings = GameSettings::Instance().AnalyticsSettings;
  settings.AppsFlyerEvents = {"complete_level"};
  settings.AppsFlyerMultiEvents = {"retention_day_"};
  AppsFlyerAnalyticsProvider appsFlyer;
  appsFlyer.TrackEvent("complete_level", kiln::Json{{"levels", 3}});
  appsFlyer.TrackEvent("retention_day_7");
  appsFlyer.TrackEvent("start_level");
  appsFlyer.TrackValueEvent("retention", 1);
  EXPECT_EQ(Lines(AnalyticsJournal::kAppsFlyer),
            (std::vector<std::string>{"SendEvent complete_level {}", "SendEvent retention_day_7 {}"}));
  settings.AppsFlyerEvents.clear();
  settings.AppsFlyerMultiEvents.clear();
  appsFlyer.TrackEvent("complete_level");
  EXPECT_EQ(Calls(AnalyticsJournal::kAppsFlyer).size(), 2u);
}

TEST_F(ProvidersTest, FacebookLogsTheMappedEventOnlyForTheNameOnlyForm) {
  FacebookAnalyticsProvider facebook;
  facebook.TrackEvent("complete_level");
  EXPECT_TRUE(Calls(AnalyticsJournal::kFacebook).empty() ||
              Calls(AnalyticsJournal::kFacebook).back().call == "Init");
  facebook.Initialize();
  Frames(1);
  ASSERT_TRUE(Facebook::Unity::FB::IsInitialized());
  AnalyticsJournal::Current().Clear();
  GameSettings::Instance().AnalyticsSettings.FacebookEventMappingDictionary["complete_level"] = "X";
  facebook.TrackEvent("complete_level");
  facebook.TrackEvent("complete_level", kiln::Json{{"levels", 3}});
  facebook.TrackValueEvent("ad_revenue", 0.5);
  facebook.TrackProgressionStart("en", 7);
  EXPECT_EQ(Lines(AnalyticsJournal::kFacebook),
            (std::vector<std::string>{"LogAppEvent complete_level {}", "LogAppEvent X {}",
                                      R"(LogAppEvent complete_level {"levels":3})", "LogAppEvent ad_revenue {}",
                                      R"(LogAppEvent fb_mobile_level_achieved {"fb_level":7})"}));
  const auto& calls = Calls(AnalyticsJournal::kFacebook);
  EXPECT_TRUE(calls[0].extra["value_to_sum"].is_null());
  EXPECT_EQ(calls[2].extra["value_to_sum"], 1.0);
  EXPECT_EQ(calls[3].extra["value_to_sum"], 0.5);
}

TEST_F(ProvidersTest, APurchaseIsRevenueAtAppMetricaAndAValidationAtAppsFlyer) {
  AnalyticsAggregator aggregator(false);
  aggregator.TrackIAP(Purchase(Receipt()));
  const auto& revenue = Calls(AnalyticsJournal::kAppMetrica).back();
  EXPECT_EQ(revenue.call, "ReportRevenue");
  EXPECT_EQ(revenue.params["price"], 4.99);
  EXPECT_EQ(revenue.params["currency"], "USD");
  EXPECT_EQ(revenue.params["receipt"], (kiln::Json{{"data", R"({"orderId":"GPA.1"})"}, {"signature", "c2lnbmF0dXJl"}}));
  const auto& validation = Calls(AnalyticsJournal::kAppsFlyer).back();
  EXPECT_EQ(validation.call, "ValidateAndSendInAppPurchase");
  EXPECT_EQ(validation.params["price"], "4.99");
  EXPECT_EQ(validation.params["signature"], "c2lnbmF0dXJl");
  EXPECT_EQ(AppsFlyerSDK::AppsFlyer::LastPublicKeyLength(), 392u) << "the store key from the settings";
  EXPECT_EQ(validation.params.dump().find("MIIB"), std::string::npos) << "the key is never recorded";
  EXPECT_FALSE(log.Contains(kiln::LogLevel::Info, "purchase validated"));
  Frames(1);
  EXPECT_TRUE(log.Contains(kiln::LogLevel::Info, "[AnalyticsController] purchase validated"))
      << "the answer comes on the main thread in a later frame";
}

TEST_F(ProvidersTest, APurchaseWithoutAReadableReceiptIsRevenueWithoutReceiptAndNoValidation) {
  AnalyticsAggregator aggregator(false);
  aggregator.TrackIAP(Purchase(""));
  aggregator.TrackIAP(Purchase("{not json"));
  aggregator.TrackIAP(Purchase(R"({"Store":"GooglePlay","Payload":"{broken"})"));
  ASSERT_EQ(Calls(AnalyticsJournal::kAppMetrica).size(), 3u);
  for (const auto& c : Calls(AnalyticsJournal::kAppMetrica)) EXPECT_FALSE(c.params.contains("receipt")) << c.params;
  EXPECT_TRUE(Calls(AnalyticsJournal::kAppsFlyer).empty());
  EXPECT_TRUE(log.ContainsError("does not read as a store receipt"));
  aggregator.TrackIAP(Purchase(R"({"Store":"GooglePlay"})"));
  EXPECT_EQ(Calls(AnalyticsJournal::kAppMetrica).back().params["receipt"], (kiln::Json{{"data", ""}, {"signature", ""}}))
      << "a receipt without a payload gives an empty receipt";
}

TEST_F(ProvidersTest, TheControllerSendsTheSegmentPropertyToEveryService) {
  AnalyticsController::Instance()->SetSegment("vip;payer");
  EXPECT_EQ(Lines(AnalyticsJournal::kFirebase).back(), R"(SetUserProperty rl_fb_segment_keywords {"value":"vip;payer"})");
  EXPECT_EQ(Lines(AnalyticsJournal::kAppMetrica).back(),
            R"(ReportUserProfile rl_fb_segment_keywords {"type":"string","value":"vip;payer"})");
  EXPECT_TRUE(Calls(AnalyticsJournal::kAppsFlyer).empty());
}

TEST_F(ProvidersTest, TheExecutablesJournalAppendsOneJsonObjectALinePerService) {
  std::string previous = kiln::Application::PersistentDataPath();
  kiln::Application::SetDataPath(dataDir.Path().string());
  AnalyticsJournal::WriteFiles(true);
  LocalSdk::EngineBinding<AnalyticsJournal>::Current().reset();
  AnalyticsAggregator aggregator(false);
  aggregator.TrackEvent("show_dialog", "dialog", std::string("Notification"));
  aggregator.TrackProperty("rl_coins", 5);
  AnalyticsJournal::WriteFiles(false);
  LocalSdk::EngineBinding<AnalyticsJournal>::Current().reset();
  kiln::Application::SetDataPath(previous);

  std::ifstream in(dataDir.Path() / "sdk" / "analytics" / "firebase.jsonl");
  std::vector<kiln::Json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(kiln::Json::parse(line));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (kiln::Json{{"call", "LogEvent"}, {"name", "show_dialog"}, {"params", {{"dialog", "Notification"}}}}));
  EXPECT_EQ(lines[1]["name"], "rl_coins");
  EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "sdk" / "analytics" / "appmetrica.jsonl"));
}

}  // namespace
