// The analytics helper domains: their dictionaries, the purchase history and its
// properties, the quest reports and the period ad revenue.
#include <gtest/gtest.h>

#include <functional>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "data/FirebaseManager.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/PlayerPrefs.h"
#include "meta/quests/QuestLogic.h"
#include "meta/roulette/ZavaruZuvudInfo.h"
#include "sdk/ads/MaxSdkCallbacks.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/AppMetrica.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Modules::Analytics::AnalyticsHelper;
using LocalAnalytics::AnalyticsJournal;
using Quest = Corvane::Models::Data::Settings::Events::Quests::QuestType;

class HelperTest : public testing_support::EngineTest {
 protected:
  HelperTest() {
    Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = true;
    Corvane::Models::Data::Settings::GameSettings::Instance();
    Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName("en");
    Corvane::Modules::Analytics::AnalyticsController::Instance();
    AnalyticsJournal::Current().Clear();
  }
  ~HelperTest() override { Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = false; }
  // "name params" of every AppMetrica event (it receives every dictionary whole).
  static std::vector<std::string> Metrica() {
    std::vector<std::string> lines;
    for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica))
      if (c.call == "ReportEvent") lines.push_back(c.name + " " + c.params.dump());
    return lines;
  }
  static double Profile(const std::string& name) {
    return Io::AppMetrica::AppMetrica::ProfileAttribute(name).get<double>();
  }
};

TEST_F(HelperTest, EveryDomainSendsItsDictionaryInOrder) {
  MaxSdkBase::ErrorInfo error{"NoFill", "no ad", "waterfall empty", 204, "none"};
  MaxSdkBase::AdInfo ad{"p", "REWARDED", "c1", "dsp", "Mintegral", "np", "unit7", 0.02, "w", "t"};
  Corvane::Modules::Quests::QuestTaskInfo letter{"OpenStartOrEndXLetters", 0, "a", 0};
  Corvane::Modules::Quests::QuestTaskInfo length{"OpenXWordsWithXLetters", 0, "", 5};
  Corvane::Modules::Quests::QuestTaskInfo plain{"OpenXWords", 0, "", 0};
  using Corvane::Modules::Offers::RejectionDialogType;
  // Columns: the report, the AppMetrica line it gives.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { AnalyticsHelper::Ads::TrackRewardedLoad(); }, R"(rewarded {"request_load":"success"})"},
      {[&] { AnalyticsHelper::Ads::TrackRewardedShowFail(error); },
       R"(rewarded {"request_show":{"failure":{"type":"NoFill","message":"no ad","ad_load_failure_info":"waterfall empty","mediated_network_error_code":204,"mediated_network_error_message":"none"}}})"},
      {[] { AnalyticsHelper::Ads::TrackAdStartsShow("Interstitial", "FullscreenStartLevel", nullptr); },
       R"(ad_starts_show {"type":"Interstitial","placement":"FullscreenStartLevel"})"},
      {[&] { AnalyticsHelper::Ads::TrackAdStartsShow("Rewarded", "RewardedExtraWords", &ad); },
       R"(ad_starts_show {"type":"Rewarded","placement":"RewardedExtraWords","additional_info":{"placement":"p","ad_format":"REWARDED","creative_identifier":"c1","dsp_name":"dsp","network_name":"Mintegral","network_placement":"np","ad_unit_identifier":"unit7","waterfall_info":{"name":"w","test_name":"t"}}})"},
      {[] { AnalyticsHelper::Ads::TrackRewardedButtonClick("RewardedExtraWords", "loaded"); },
       R"(rewarded_button_click {"RewardedExtraWords":"loaded"})"},
      {[] { AnalyticsHelper::Dialogs::TrackRejectionConfirmationNotOpen(RejectionDialogType::StarBox); },
       R"(confirmation_dialog {"star_box":"not_open"})"},
      {[] { AnalyticsHelper::Dialogs::TrackRejectionConfirmationDialog(RejectionDialogType::InstantSale, true); },
       R"(confirmation_dialog {"instant_sale":{"action":true}})"},
      {[] { AnalyticsHelper::Events::TrackMissedQuestActivation(7); },
       R"(quests {"activation":"False","viewed_levels":"7","language":"en"})"},
      {[&] { AnalyticsHelper::Events::TrackQuestStart(letter, 3); },
       R"(quests {"type":{"open_start_or_end_x_letters":"a"},"activation":"True","viewed_levels":"3","language":"en"})"},
      {[&] { AnalyticsHelper::Events::TrackQuestStart(length, 3); },
       R"(quests {"type":{"open_x_words_with_x_letters":"5"},"activation":"True","viewed_levels":"3","language":"en"})"},
      {[&] { AnalyticsHelper::Events::TrackQuestEnd(plain, 4, false, kiln::DateTime::Now()); },
       R"(quests {"type":"open_x_words","viewed_levels":"4","language":"en","result":"out_of_time"})"},
      {[] { AnalyticsHelper::GameScreen::TrackUseZavaruZuvud(12, {"Coins", "", 50}, "ru", true); },
       R"(didera {"levels":"12","language":"ru","type":"rewarded","reward":{"Coins":"50"}})"},
      {[] { AnalyticsHelper::Shop::TrackPlacementOfferBuy("MainScreenGameStart", "set1", "offer2"); },
       R"(placements {"MainScreenGameStart":{"set1":{"bought":"offer2"}}})"},
      {[] { AnalyticsHelper::Shop::TrackPlacementIgnore("ShopDialogAfterIAP", "set1"); },
       R"(placements {"ShopDialogAfterIAP":{"set1":"ignored"}})"},
      {[] { AnalyticsHelper::Shop::TrackPredictionTaken(Corvane::Screens::Screen::Game); },
       R"(free_cookies {"taken":"game_screen"})"},
      {[] { AnalyticsHelper::Shop::TrackPredictionIgnore(Corvane::Screens::Screen::Main); },
       R"(free_cookies {"ignored_in_shop":"main_menu"})"},
      {[] { AnalyticsHelper::Shop::TrackStartIapEvent("coins_1"); }, R"(start_iap {"item_id":"coins_1"})"},
  };
  for (const auto& [report, expected] : cases) {
    AnalyticsJournal::Current().Clear();
    report();
    EXPECT_EQ(Metrica(), std::vector<std::string>{expected});
  }
}

TEST_F(HelperTest, QuestEndGivesTheWholeMinutesLeftTruncated) {
  Corvane::Modules::Quests::QuestTaskInfo task{"OpenXLetters", 0, "", 0};
  // Columns: minutes from now to the end date, the minutes sent.
  for (auto [minutes, sent] : std::vector<std::pair<double, std::string>>{{90.7, "90"}, {-2.5, "-2"}, {0.2, "0"}}) {
    AnalyticsJournal::Current().Clear();
    AnalyticsHelper::Events::TrackQuestEnd(task, 1, true, kiln::DateTime::Now().AddMinutes(minutes));
    EXPECT_EQ(Metrica(), std::vector<std::string>{R"(quests {"type":"open_x_letters","viewed_levels":"1","language":"en","result":{"complete":{"time_left_in_minutes":")" +
                                                  sent + R"("}}})"})
        << minutes;
  }
}

TEST_F(HelperTest, PurchasesRoundHalvesToEvenAndCountThirtyDaysStrictly) {
  AnalyticsHelper::Shop::TrackMonthIapProperty();
  EXPECT_TRUE(AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica).empty()) << "no history, nothing sent";

  AnalyticsHelper::Shop::TrackIapProperty(4.5);
  clock.Advance(kiln::TimeSpan::FromDays(10));
  AnalyticsHelper::Shop::TrackIapProperty(5.5);
  EXPECT_EQ(Profile("rl_total_iap_revenue"), 10);
  EXPECT_EQ(Profile("rl_total_iap_count"), 2);
  EXPECT_EQ(Profile("rl_month_iap_revenue"), 10);

  // The first purchase is now exactly 30 days old: it no longer counts.
  clock.Advance(kiln::TimeSpan::FromDays(20));
  AnalyticsHelper::Shop::TrackMonthIapProperty();
  EXPECT_EQ(Profile("rl_month_iap_revenue"), 6);
  EXPECT_EQ(Profile("rl_month_iap_count"), 1);
  clock.Advance(kiln::TimeSpan(-1));
  AnalyticsHelper::Shop::TrackMonthIapProperty();
  EXPECT_EQ(Profile("rl_month_iap_count"), 2) << "a tick younger than 30 days still counts";

  auto history = AnalyticsHelper::Shop::PurchasesHistory();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].Revenue, 4);
  EXPECT_EQ(history[1].Revenue, 6);
  EXPECT_EQ(history[1].Date, clock.UtcNow().AddTicks(1).AddDays(-20).ToLocalTime()) << "dates read back to the tick";
}

TEST_F(HelperTest, TheHistoryKeepsTheNewestThousand) {
  kiln::Json list = kiln::Json::array();
  for (int i = 0; i < AnalyticsHelper::Shop::kPurchasesListMaxCount; ++i)
    list.push_back({{"Revenue", i}, {"Date", "2023-12-31T12:00:00.0000000+00:00"}});
  kiln::PlayerPrefs::SetString("_IapList", list.dump());
  AnalyticsHelper::Shop::TrackIapProperty(2000);
  auto history = AnalyticsHelper::Shop::PurchasesHistory();
  ASSERT_EQ(history.size(), 1000u);
  EXPECT_EQ(history.front().Revenue, 1) << "the oldest entry went first";
  EXPECT_EQ(history.back().Revenue, 2000);
}

TEST_F(HelperTest, ADamagedHistoryIsTakenAsEmptyAndOverwritten) {
  kiln::PlayerPrefs::SetString("_IapList", "[{\"Revenue\": 3, \"Date\": ");
  AnalyticsHelper::Shop::TrackIapProperty(2.0);
  EXPECT_TRUE(log.ContainsError("purchase history does not read"));
  EXPECT_EQ(Profile("rl_month_iap_revenue"), 2);
  EXPECT_EQ(Profile("rl_total_iap_count"), 1);
  AnalyticsHelper::Shop::TrackIapProperty(3.0);
  EXPECT_EQ(AnalyticsHelper::Shop::PurchasesHistory().size(), 2u) << "the next record wrote a fresh history";
  EXPECT_EQ(Profile("rl_month_iap_revenue"), 5);
}

TEST_F(HelperTest, PeriodRevenueIsSentOnceItsHoursHavePassed) {
  using Revenue = AnalyticsHelper::Revenue;
  Revenue::AddRevenueForAPeriod(0.25);
  Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed();
  EXPECT_TRUE(AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica).empty()) << "the first start stamps";
  EXPECT_EQ(Revenue::LastTrackedDateForAPeriodRevenue(), clock.UtcNow());
  Revenue::AddRevenueForAPeriod(0.5);
  clock.Advance(kiln::TimeSpan(23, 0, 0));
  Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed();
  EXPECT_TRUE(AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica).empty()) << "23 h of 24";
  clock.Advance(kiln::TimeSpan(7, 0, 0));
  Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed();
  auto calls = AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "ad_revenue_daily");
  EXPECT_EQ(calls[0].params.dump(), R"({"value":0.75,"currency":"USD"})");
  EXPECT_EQ(Revenue::AccumulatedRevenueForAPeriod(), 0);
  EXPECT_EQ(Revenue::LastTrackedDateForAPeriodRevenue(), clock.UtcNow());
}

}  // namespace
