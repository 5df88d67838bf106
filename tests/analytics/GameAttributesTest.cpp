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
      {N::kLifeTime, Is<DoubleAttribute>(N::kLifeTime)},
      {N::DeviceId, Is<StringAttribute>(N::DeviceId)},
      {N::kDisabledAds, Is<BooleanAttribute>(N::kDisabledAds)},
      {N::kEarnCoins, Is<IntegerDateAttributeArray>(N::kEarnCoins)},
      {N::kSpentCoins, Is<IntegerDateAttributeArray>(N::kSpentCoins)},
      {N::kLevelsCount, Is<IntegerDateAttributeArray>(N::kLevelsCount)},
      {N::kQuestsComplete, Is<IntegerDateAttributeArray>(N::kQuestsComplete)},
      {N::kDailyLevels, Is<IntegerDateAttributeArray>(N::kDailyLevels)},
      {N::kDailyChests, Is<IntegerDateAttributeArray>(N::kDailyChests)},
      {N::kStarBoxes, Is<IntegerDateAttributeArray>(N::kStarBoxes)},
      {N::Rewarded, Is<RewardedAttribute>(N::Rewarded)},
      {N::kOfferWallAds, Is<IAttributeObject>(N::kOfferWallAds)},
      {N::kAudioAds, Is<IAttributeObject>(N::kAudioAds)},
      {N::kSurveyAds, Is<IAttributeObject>(N::kSurveyAds)},
      {N::kAppOpenAds, Is<IAttributeObject>(N::kAppOpenAds)},
      {N::kUASource, Is<UaSourceAttribute>(N::kUASource)},
      {N::Hints, Is<HintsAttribute>(N::Hints)},
      {N::kHintsCurrentCount, Is<IAttributeObject>(N::kHintsCurrentCount)},
      {N::kAdRevenue, Is<IAttributeObject>(N::kAdRevenue)},
      {N::kDeadlockCounts, Is<IAttributeObject>(N::kDeadlockCounts)},
      {N::kIap, Is<IapAttribute>(N::kIap)},
      {N::kEcpm, Is<IAttributeObject>(N::kEcpm)},
      {N::kSessions, Is<CompositeDateAttributeArray>(N::kSessions)},
      {N::kDailyActive, Is<IntegerDateAttributeArray>(N::kDailyActive)},
      {N::kUpdateShowedWithoutOrder, Is<BooleanAttribute>(N::kUpdateShowedWithoutOrder)},
      {N::kInterstitialShowsCountInThisSession, Is<IntegerTemporaryAttribute>(N::kInterstitialShowsCountInThisSession)},
      {N::kVevovaDivozCount, Is<IntegerAttribute>(N::kVevovaDivozCount)},
      {N::kVevovaDivozUse, Is<IntegerDateAttributeArray>(N::kVevovaDivozUse)},
      {N::kDailyLevelStars, Is<IntegerDateAttributeArray>(N::kDailyLevelStars)},
      {N::kShopTime, Is<IntegerTemporaryAttribute>(N::kShopTime)},
      {N::kFreeCookies, Is<IntegerDateAttributeArray>(N::kFreeCookies)},
      {N::kUASourceCampain, Is<StringAttribute>(N::kUASourceCampain)},
      {N::kUASourceNetwork, Is<StringAttribute>(N::kUASourceNetwork)},
      {N::kRewardedDidera, Is<IntegerDateAttributeArray>(N::kRewardedDidera)},
      {N::kRewardedDailyBonus, Is<IntegerDateAttributeArray>(N::kRewardedDailyBonus)},
      {N::kRewardedExtraWords, Is<IntegerDateAttributeArray>(N::kRewardedExtraWords)},
      {N::kRewardedExtraCoinsOffer, Is<IntegerDateAttributeArray>(N::kRewardedExtraCoinsOffer)},
      {N::kRewardedStarBoxEvent, Is<IntegerDateAttributeArray>(N::kRewardedStarBoxEvent)},
      {N::kRewardedGameScreenCoins, Is<IntegerDateAttributeArray>(N::kRewardedGameScreenCoins)},
      {N::kRewardedShop, Is<IntegerDateAttributeArray>(N::kRewardedShop)},
      {N::kHintsLightnings, Is<IntegerDateAttributeArray>(N::kHintsLightnings)},
      {N::kHintsWands, Is<IntegerDateAttributeArray>(N::kHintsWands)},
      {N::kHintsRockets, Is<IntegerDateAttributeArray>(N::kHintsRockets)},
      {N::kHintsLightningsCurrentCount, Is<IntegerAttribute>(N::kHintsLightningsCurrentCount)},
      {N::kHintsWandsCurrentCount, Is<IntegerAttribute>(N::kHintsWandsCurrentCount)},
      {N::kHintsRocketsCurrentCount, Is<IntegerAttribute>(N::kHintsRocketsCurrentCount)},
      {N::kAdRevenueInterstitial, Is<DoubleDateAttributeArray>(N::kAdRevenueInterstitial)},
      {N::kAdRevenueBanner, Is<DoubleDateAttributeArray>(N::kAdRevenueBanner)},
      {N::kAdRevenueRewarded, Is<DoubleDateAttributeArray>(N::kAdRevenueRewarded)},
      {N::kAdRevenueAppOpen, Is<DoubleDateAttributeArray>(N::kAdRevenueAppOpen)},
      {N::kDeadlockCountsTimer, Is<IntegerDateAttributeArray>(N::kDeadlockCountsTimer)},
      {N::kDeadlockCountsMistakes, Is<IntegerDateAttributeArray>(N::kDeadlockCountsMistakes)},
      {N::kIapRevenue, Is<DoubleDateAttributeArray>(N::kIapRevenue)},
      {N::kIapBuys, Is<IntegerDateAttributeArray>(N::kIapBuys)},
      {N::kIapShows, Is<IntegerDateAttributeArray>(N::kIapShows)},
      {N::kIapConversion, Is<CompositeDateAttributeArray>(N::kIapConversion)},
      {N::kIapMin, Is<DoubleDateAttributeArray>(N::kIapMin)},
      {N::kIapMax, Is<DoubleDateAttributeArray>(N::kIapMax)},
      {N::kEcpmInterstitial, Is<CompositeDateAttributeArray>(N::kEcpmInterstitial)},
      {N::kEcpmBanner, Is<CompositeDateAttributeArray>(N::kEcpmBanner)},
      {N::kEcpmRewarded, Is<CompositeDateAttributeArray>(N::kEcpmRewarded)},
      {N::kEcpmAppOpen, Is<CompositeDateAttributeArray>(N::kEcpmAppOpen)},
      {N::kOfferWallAdsExtra, Is<IntegerDateAttributeArray>(N::kOfferWallAdsExtra)},
      {N::kAudioAdsExtra, Is<IntegerDateAttributeArray>(N::kAudioAdsExtra)},
      {N::kSurveyAdsExtra, Is<IntegerDateAttributeArray>(N::kSurveyAdsExtra)},
      {N::kAppOpenAdsStart, Is<IntegerDateAttributeArray>(N::kAppOpenAdsStart)},
      {N::kAppOpenAdsResume, Is<IntegerDateAttributeArray>(N::kAppOpenAdsResume)}};
  for (const auto& [name, resolves] : cases) EXPECT_TRUE(resolves) << name;
  EXPECT_TRUE(S().Get<IntegerDateAttributeArray>(N::kDailyActive)->FillEmpty());
  EXPECT_FALSE(S().Get<IntegerDateAttributeArray>(N::kLevelsCount)->FillEmpty());
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::kRewardedDidera)->Key, "rewarded.didera");
}

TEST_F(GameAttributesTest, ChildrenAreStoredUnderTheGroupKeyAndTemporariesResetOnRestart) {
  S().Get<IntegerDateAttributeArray>(N::kRewardedDidera)->Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_rewarded.didera_value"), "[1]");
  S().Get<IntegerTemporaryAttribute>(N::kShopTime)->SetValue(35);
  S().Get<IntegerTemporaryAttribute>(N::kInterstitialShowsCountInThisSession)->Apply(2);
  S().Get<IntegerAttribute>(N::Coins)->SetValue(250);
  Restart();
  EXPECT_EQ(S().Get<IntegerTemporaryAttribute>(N::kShopTime)->Value, 0);
  EXPECT_EQ(S().Get<IntegerTemporaryAttribute>(N::kInterstitialShowsCountInThisSession)->Value, 0);
  EXPECT_EQ(S().Get<IntegerAttribute>(N::Coins)->Value, 250);
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::kRewardedDidera)->Values, std::vector<int>{1});
  EXPECT_EQ(Number(S().Get(N::kUASource)->Get()), 0);
  EXPECT_TRUE(std::holds_alternative<std::string>(S().Get(N::kUASource)->Get()));
}

TEST_F(GameAttributesTest, GroupValuesAddTheirChildren) {
  S().Get<IntegerDateAttributeArray>(N::kHintsLightnings)->Apply(2);
  S().Get<IntegerDateAttributeArray>(N::kHintsRockets)->Apply(1);
  EXPECT_EQ(S().Get(N::Hints)->Get(), AttributeValue(3));
  S().Get<IntegerAttribute>(N::kHintsWandsCurrentCount)->SetValue(4);
  S().Get<IntegerAttribute>(N::kHintsRocketsCurrentCount)->SetValue(1);
  EXPECT_EQ(S().Get(N::kHintsCurrentCount)->Get(), AttributeValue(5));
  S().Get<DoubleDateAttributeArray>(N::kIapRevenue)->Apply(2.5);
  EXPECT_EQ(S().Get(N::kIap)->Get(), AttributeValue(2.5));
}

// The purchase writers' rule for the day's kMinimum and kMaximum buckets.
TEST_F(GameAttributesTest, IapMinimumAndMaximumFollowTheDaysPurchases) {
  auto* minimum = S().Get<DoubleDateAttributeArray>(N::kIapMin);
  auto* maximum = S().Get<DoubleDateAttributeArray>(N::kIapMax);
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
  auto* group = S().Get<IapInstanceAttribute>(AttributeNames::ForBundle(N::kIapInstance, "Coins_Big"));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Key, "iap_coins_big");
  EXPECT_EQ(S().Get<IapInstanceAttribute>("iap_coins_big"), group);
  S().FillIappAttribute({{"Coins_Big"}});
  EXPECT_EQ(S().Get<IapInstanceAttribute>("iap_coins_big"), group) << "an existing group is kept";
  auto* buys = S().Get<IntegerDateAttributeArray>(AttributeNames::ForBundle(N::kIapInstanceBuys, "Coins_Big"));
  ASSERT_NE(buys, nullptr);
  buys->Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_iap_coins_big.buys_value"), "[1]");
}

TEST_F(GameAttributesTest, ASaleActivationCountsShowsAndConversionAndUpdatesTheSegments) {
  S().FillIappAttribute({{"starter"}});
  S().Initialize();
  Corvane::Models::Data::Settings::Store::OffersSettings::OnOfferActivation.Raise({"starter"});
  EXPECT_EQ(S().Get<IntegerDateAttributeArray>(N::kIapShows)->GetValue(), 1);
  EXPECT_EQ(S().Get<CompositeDateAttributeArray>(N::kIapConversion)->GetValue().Key, 1);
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
