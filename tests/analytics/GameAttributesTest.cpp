// The game's attributes: every name of AttributeNames, the purchase writers' rules,
// the per-bundle groups, and the segment service's reports.
#include <gtest/gtest.h>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleAttribute.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/IntegerTemporaryAttribute.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/HintsAttribute.h"
#include "analytics/segmentation/IapAttribute.h"
#include "analytics/segmentation/IapInstanceAttribute.h"
#include "analytics/segmentation/RewardedAttribute.h"
#include "analytics/segmentation/Segment.h"
#include "analytics/segmentation/UaSourceAttribute.h"
#include "commerce/OffersSettings.h"
#include "commerce/ads/AdsManager.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using namespace Quorvex::UserAttribution::Attributes;
using namespace Corvane::Modules::Segmentation;
using N = AttributeNames;
using Corvane::Models::Data::Settings::GameSettings;
using kiln::PlayerPrefs;

class GameAttributesTest : public testing_support::EngineTest {
 protected:
  ~GameAttributesTest() override { GameSettings::ReleaseInstance(); }
  static Segment& S() { return Segment::Instance(); }
  // Starts the next run over the same store.
  static void Restart() { S().Release(); }
  static double Number(const AttributeValue& v) { return AttributeNumber(v); }
};

template <class T>
bool Is(const char* name) {
  return Segment::Instance().Get<T>(name) != nullptr;
}

TEST_F(GameAttributesTest, EveryNameResolvesToItsKind) {
  // Columns: the name, whether it resolves to its kind.
  const std::pair<const char*, bool> cases[] = {
      {N::LevelId, Is<IntegerAttribute>(N::LevelId)},
      {N::Coins, Is<IntegerAttribute>(N::Coins)},
      {N::LifeTime, Is<DoubleAttribute>(N::LifeTime)},
      {N::DeviceId, Is<StringAttribute>(N::DeviceId)},
      {N::DisabledAds, Is<BooleanAttribute>(N::DisabledAds)},
      {N::EarnCoins, Is<IntegerDateAttributeArray>(N::EarnCoins)},
      {N::SpentCoins, Is<IntegerDateAttributeArray>(N::SpentCoins)},
      {N::LevelsCount, Is<IntegerDateAttributeArray>(N::LevelsCount)},
      {N::QuestsComplete, Is<IntegerDateAttributeArray>(N::QuestsComplete)},
      {N::DailyLevels, Is<IntegerDateAttributeArray>(N::DailyLevels)},
      {N::DailyChests, Is<IntegerDateAttributeArray>(N::DailyChests)},
      {N::StarBoxes, Is<IntegerDateAttributeArray>(N::StarBoxes)},
      {N::Rewarded, Is<RewardedAttribute>(N::Rewarded)},
      {N::OfferWallAds, Is<IAttributeObject>(N::OfferWallAds)},
      {N::AudioAds, Is<IAttributeObject>(N::AudioAds)},
      {N::SurveyAds, Is<IAttributeObject>(N::SurveyAds)},
      {N::AppOpenAds, Is<IAttributeObject>(N::AppOpenAds)},
      {N::UASource, Is<UaSourceAttribute>(N::UASource)},
      {N::Hints, Is<HintsAttribute>(N::Hints)},
      {N::HintsCurrentCount, Is<IAttributeObject>(N::HintsCurrentCount)},
      {N::AdRevenue, Is<IAttributeObject>(N::AdRevenue)},
      {N::DeadlockCounts, Is<IAttributeObject>(N::DeadlockCounts)},
      {N::Iap, Is<IapAttribute>(N::Iap)},
      {N::Ecpm, Is<IAttributeObject>(N::Ecpm)},
      {N::Sessions, Is<CompositeDateAttributeArray>(N::Sessions)},
      {N::DailyActive, Is<IntegerDateAttributeArray>(N::DailyActive)},
      {N::UpdateShowedWithoutOrder, Is<BooleanAttribute>(N::UpdateShowedWithoutOrder)},
      {N::InterstitialShowsCountInThisSession, Is<IntegerTemporaryAttribute>(N::InterstitialShowsCountInThisSession)},
      {N::VevovaDivozCount, Is<IntegerAttribute>(N::VevovaDivozCount)},
      {N::VevovaDivozUse, Is<IntegerDateAttributeArray>(N::VevovaDivozUse)},
      {N::DailyLevelStars, Is<IntegerDateAttributeArray>(N::DailyLevelStars)},
      {N::ShopTime, Is<IntegerTemporaryAttribute>(N::ShopTime)},
      {N::FreeCookies, Is<IntegerDateAttributeArray>(N::FreeCookies)},
      {N::UASourceCampain, Is<StringAttribute>(N::UASourceCampain)},
      {N::UASourceNetwork, Is<StringAttribute>(N::UASourceNetwork)},
      {N::RewardedDidera, Is<IntegerDateAttributeArray>(N::RewardedDidera)},
      {N::RewardedDailyBonus, Is<IntegerDateAttributeArray>(N::RewardedDailyBonus)},
      {N::RewardedExtraWords, Is<IntegerDateAttributeArray>(N::RewardedExtraWords)},
      {N::RewardedExtraCoinsOffer, Is<IntegerDateAttributeArray>(N::RewardedExtraCoinsOffer)},
      {N::RewardedStarBoxEvent, Is<IntegerDateAttributeArray>(N::RewardedStarBoxEvent)},
      {N::RewardedGameScreenCoins, Is<IntegerDateAttributeArray>(N::RewardedGameScreenCoins)},
      {N::RewardedShop, Is<IntegerDateAttributeArray>(N::RewardedShop)},
      {N::HintsLightnings, Is<IntegerDateAttributeArray>(N::HintsLightnings)},
      {N::HintsWands, Is<IntegerDateAttributeArray>(N::HintsWands)},
      {N::HintsRockets, Is<IntegerDateAttributeArray>(N::HintsRockets)},
      {N::HintsLightningsCurrentCount, Is<IntegerAttribute>(N::HintsLightningsCurrentCount)},
      {N::HintsWandsCurrentCount, Is<IntegerAttribute>(N::HintsWandsCurrentCount)},
      {N::HintsRocketsCurrentCount, Is<IntegerAttribute>(N::HintsRocketsCurrentCount)},
      {N::AdRevenueInterstitial, Is<DoubleDateAttributeArray>(N::AdRevenueInterstitial)},
      {N::AdRevenueBanner, Is<DoubleDateAttributeArray>(N::AdRevenueBanner)},
      {N::AdRevenueRewarded, Is<DoubleDateAttributeArray>(N::AdRevenueRewarded)},
      {N::AdRevenueAppOpen, Is<DoubleDateAttributeArray>(N::AdRevenueAppOpen)},
      {N::DeadlockCountsTimer, Is<IntegerDateAttributeArray>(N::DeadlockCountsTimer)},
      {N::DeadlockCountsMistakes, Is<IntegerDateAttributeArray>(N::DeadlockCountsMistakes)},
      {N::IapRevenue, Is<DoubleDateAttributeArray>(N::IapRevenue)},
      {N::IapBuys, Is<IntegerDateAttributeArray>(N::IapBuys)},
      {N::IapShows, Is<IntegerDateAttributeArray>(N::IapShows)},
      {N::IapConversion, Is<CompositeDateAttributeArray>(N::IapConversion)},
      {N::IapMin, Is<DoubleDateAttributeArray>(N::IapMin)},
      {N::IapMax, Is<DoubleDateAttributeArray>(N::IapMax)},
      {N::EcpmInterstitial, Is<CompositeDateAttributeArray>(N::EcpmInterstitial)},
      {N::EcpmBanner, Is<CompositeDateAttributeArray>(N::EcpmBanner)},
      {N::EcpmRewarded, Is<CompositeDateAttributeArray>(N::EcpmRewarded)},
      {N::EcpmAppOpen, Is<CompositeDateAttributeArray>(N::EcpmAppOpen)},
      {N::OfferWallAdsExtra, Is<IntegerDateAttributeArray>(N::OfferWallAdsExtra)},
      {N::AudioAdsExtra, Is<IntegerDateAttributeArray>(N::AudioAdsExtra)},
      {N::SurveyAdsExtra, Is<IntegerDateAttributeArray>(N::SurveyAdsExtra)},
      {N::AppOpenAdsStart, Is<IntegerDateAttributeArray>(N::AppOpenAdsStart)},
      {N::AppOpenAdsResume, Is<IntegerDateAttributeArray>(N::AppOpenAdsResume)}};
  for (const auto& [name, resolves] : cases) EXPECT_TRUE(resolves) << name;
  EXPECT_TRUE(S().Get<IntegerDateAttributeArray>(N::DailyActive)->FillEmpty());
  EXPECT_FALSE(S().Get<IntegerDateAttributeArray>(N::LevelsCount)->FillEmpty());
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::RewardedDidera)->Key, "rewarded.didera");
}

TEST_F(GameAttributesTest, ChildrenAreStoredUnderTheGroupKeyAndTemporariesResetOnRestart) {
  S().Get<IntegerDateAttributeArray>(N::RewardedDidera)->Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_rewarded.didera_value"), "[1]");
  S().Get<IntegerTemporaryAttribute>(N::ShopTime)->SetValue(35);
  S().Get<IntegerTemporaryAttribute>(N::InterstitialShowsCountInThisSession)->Apply(2);
  S().Get<IntegerAttribute>(N::Coins)->SetValue(250);
  Restart();
  EXPECT_EQ(S().Get<IntegerTemporaryAttribute>(N::ShopTime)->Value, 0);
  EXPECT_EQ(S().Get<IntegerTemporaryAttribute>(N::InterstitialShowsCountInThisSession)->Value, 0);
  EXPECT_EQ(S().Get<IntegerAttribute>(N::Coins)->Value, 250);
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::RewardedDidera)->Values, std::vector<int>{1});
  EXPECT_EQ(Number(S().Get(N::UASource)->Get()), 0);
  EXPECT_TRUE(std::holds_alternative<std::string>(S().Get(N::UASource)->Get()));
}

TEST_F(GameAttributesTest, GroupValuesAddTheirChildren) {
  S().Get<IntegerDateAttributeArray>(N::HintsLightnings)->Apply(2);
  S().Get<IntegerDateAttributeArray>(N::HintsRockets)->Apply(1);
  EXPECT_EQ(S().Get(N::Hints)->Get(), AttributeValue(3));
  S().Get<IntegerAttribute>(N::HintsWandsCurrentCount)->SetValue(4);
  S().Get<IntegerAttribute>(N::HintsRocketsCurrentCount)->SetValue(1);
  EXPECT_EQ(S().Get(N::HintsCurrentCount)->Get(), AttributeValue(5));
  S().Get<DoubleDateAttributeArray>(N::IapRevenue)->Apply(2.5);
  EXPECT_EQ(S().Get(N::Iap)->Get(), AttributeValue(2.5));
}

// The purchase writers' rule for the day's Minimum and Maximum buckets.
TEST_F(GameAttributesTest, IapMinimumAndMaximumFollowTheDaysPurchases) {
  auto* minimum = S().Get<DoubleDateAttributeArray>(N::IapMin);
  auto* maximum = S().Get<DoubleDateAttributeArray>(N::IapMax);
  for (double price : {2.99, 0.99, 4.99}) {
    if (minimum->GetValue() == 0 || price < minimum->GetValue()) minimum->SetValue(price);
    if (price > maximum->GetValue()) maximum->SetValue(price);
  }
  EXPECT_EQ(minimum->GetValue(), 0.99);
  EXPECT_EQ(maximum->GetValue(), 4.99);
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_iap.minimum_value"), "[0.99]");
}

TEST_F(GameAttributesTest, DuplicateBundleIdsGiveOneGroupThatTheFormattedNameFinds) {
  S().FillIappAttribute({{"Coins_Big"}, {"Coins_Big"}, {"no_ads"}});
  auto* group = S().Get<IapInstanceAttribute>(AttributeNames::ForBundle(N::IapInstance, "Coins_Big"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Key, "iap_coins_big");
  EXPECT_EQ(S().Get<IapInstanceAttribute>("iap_coins_big"), group);
  S().FillIappAttribute({{"Coins_Big"}});
  EXPECT_EQ(S().Get<IapInstanceAttribute>("iap_coins_big"), group) << "an existing group is kept";
  auto* buys = S().Get<IntegerDateAttributeArray>(AttributeNames::ForBundle(N::IapInstanceBuys, "Coins_Big"));
  ASSERT_NE(buys, nullptr);
  buys->Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_iap_coins_big.buys_value"), "[1]");
}

TEST_F(GameAttributesTest, ASaleActivationCountsShowsAndConversionAndUpdatesTheSegments) {
  S().FillIappAttribute({{"starter"}});
  S().Initialize();
  Corvane::Models::Data::Settings::Store::OffersSettings::OnOfferActivation.Raise({"starter"});
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::IapShows)->GetValue(), 1);
  EXPECT_EQ(S().Get<CompositeDateAttributeArray>(N::IapConversion)->GetValue().Key, 1);
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>("iap_starter.shows")->GetValue(), 1);
  EXPECT_EQ(S().Get<CompositeDateAttributeArray>("iap_starter.conversion")->GetValue().Key, 1);
  EXPECT_EQ(S().UpdateSegmentsCalls(), 1);
  S().TrackSale(nullptr);
  EXPECT_EQ(S().UpdateSegmentsCalls(), 1) << "no bundle: nothing";
}

TEST_F(GameAttributesTest, SegmentsGoToAdTargetingAndTheAnalyticsProperty) {
  auto& groups = GameSettings::Instance().SegmentationSettings.Groups;
  groups.clear();
  S().UpdateSegments();
  auto* analytics = Corvane::Modules::Analytics::AnalyticsController::Instance();
  EXPECT_EQ(analytics->UserProperties().at("rl_fb_segment_keywords"), "");
  EXPECT_TRUE(Corvane::Modules::Ads::AdsManager::Instance()->UserSegment().empty());
  // Rules refreshed in place apply at the next computation, without a restart.
  groups = {{{{"true", "vip"}}}, {{{"[coins] >= 0", "payer"}}}};
  S().UpdateSegments();
  EXPECT_EQ(analytics->UserProperties().at("rl_fb_segment_keywords"), "vip;payer");
  EXPECT_EQ(Corvane::Modules::Ads::AdsManager::Instance()->UserSegment(), (std::vector<std::string>{"vip", "payer"}));
}

TEST_F(GameAttributesTest, TheBuiltInRulesMakeANewPlayerANewcomer) {
  EXPECT_FALSE(GameSettings::Instance().SegmentationSettings.Groups.empty());
  EXPECT_EQ(S().GetSegmentData(), std::vector<std::string>{"newcomer"});
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

}  // namespace
