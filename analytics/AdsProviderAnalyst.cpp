/*
 * Carries ad reports from two sources to the analytics back ends. Initialize hooks the mediation
 * SDK's callbacks at once: paid impressions are logged to Firebase and AppsFlyer, rewarded
 * outcomes go to AnalyticsHelper, and the last loaded ad of three full-screen kinds is kept.
 * Subscribe joins the ad library once the ad manager has initialized with success; from then on
 * revenue and show reports flow into the controller's totals, the segment attributes and the
 * placement time stamps. The two sources meet in OnAdStartsShow, which pairs a library show report
 * with the record kept from the SDK's load callback.
 */
#include "analytics/AdsProviderAnalyst.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerTemporaryAttribute.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdPlacements.h"
#include "commerce/ads/AdsManager.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "sdk/analytics/AppsFlyer.h"
#include "sdk/analytics/FirebaseAnalytics.h"

namespace Corvane::Modules::Analytics {

namespace {

using Corvane::Modules::Segmentation::AttributeNames;
using Corvane::Modules::Segmentation::Segment;
using MaxSdkBase::AdInfo;

// The revenue series and eCPM of one kind gain the impression: revenue in dollars,
// eCPM as count + 1 and sum + revenue per mille.
void ApplyRevenueAttributes(const char* revenueName, const char* ecpmName, double revenue) {
  using Quorvex::UserAttribution::Attributes::CompositeDateAttributeArray;
  using Quorvex::UserAttribution::Attributes::DoubleDateAttributeArray;
  auto& segment = Segment::Instance();
  // A null from Get skips that one attribute, so the series and the eCPM pair are updated
  // independently of each other.
  if (auto* series = segment.Get<DoubleDateAttributeArray>(revenueName)) series->Apply(revenue);
  // Impressions of 0.01 and 0.03 dollars add up to count 2 and sum 40; the average, 20, is the
  // eCPM in dollars.
  if (auto* ecpm = segment.Get<CompositeDateAttributeArray>(ecpmName)) ecpm->Apply(1, revenue * 1000.0);
}

// Going through the JSON writer gives a point as the decimal mark whatever the device's locale, so
// 0.0125 does not turn into 0,0125 in the attribution report.
std::string InvariantText(double value) {
  kiln::Json number = value;
  return number.dump();
}

}  // namespace

void AdsProviderAnalyst::Initialize() {
  using Callbacks = MaxSdkCallbacks;
  // The callbacks capture a bare this, so the subscriptions in mediation_ and library_ must end no
  // later than this object does.
  auto revenuePaid = [this](const std::string& unit, const AdInfo& info) { OnAdRevenuePaidFirebaseEvent(unit, info); };
  mediation_.push_back(Callbacks::Interstitial::OnAdRevenuePaidEvent.Add(revenuePaid));
  mediation_.push_back(Callbacks::Rewarded::OnAdRevenuePaidEvent.Add(revenuePaid));
  mediation_.push_back(Callbacks::Banner::OnAdRevenuePaidEvent.Add(revenuePaid));
  mediation_.push_back(Callbacks::Rewarded::OnAdLoadedEvent.Add([this](const std::string&, const AdInfo& info) {
    // Kept for OnAdStartsShow, because the library's show report carries just a kind and a
    // placement. A new load replaces the earlier record.
    lastLoadedRewardedInfo_ = info;
    AnalyticsHelper::Ads::TrackRewardedLoad();
  }));
  mediation_.push_back(
      Callbacks::Rewarded::OnAdDisplayedEvent.Add([](const std::string&, const AdInfo&) { AnalyticsHelper::Ads::TrackRewardedShow(); }));
  mediation_.push_back(Callbacks::Rewarded::OnAdLoadFailedEvent.Add(
      [](const std::string&, const MaxSdkBase::ErrorInfo& error) { AnalyticsHelper::Ads::TrackRewardedLoadFail(error); }));
  mediation_.push_back(Callbacks::Rewarded::OnAdDisplayFailedEvent.Add(
      [](const std::string&, const MaxSdkBase::ErrorInfo& error, const AdInfo&) {
        AnalyticsHelper::Ads::TrackRewardedShowFail(error);
      }));
  mediation_.push_back(Callbacks::AppOpen::OnAdLoadedEvent.Add(
      [this](const std::string&, const AdInfo& info) { lastLoadedAppOpenInfo_ = info; }));
  mediation_.push_back(Callbacks::Interstitial::OnAdLoadedEvent.Add(
      [this](const std::string&, const AdInfo& info) { lastLoadedInterstitialInfo_ = info; }));

  using Corvane::Modules::Ads::AdsManager;
  // If the manager is already initialized, its OnInitialize report may have gone by, so the
  // subscriptions are made directly instead of waiting for it.
  if (!AdsManager::IsNull() && AdsManager::Instance()->Manager().IsInitialized()) {
    Subscribe();
    return;
  }
  // A failed initialization leaves the library unsubscribed, but this subscription stays, so a
  // later success still gets through.
  adsInitialized_ = AdsManager::OnInitialize.Add([this](bool success) {
    if (success) Subscribe();
  });
}

void AdsProviderAnalyst::Subscribe() {
  using Corvane::Modules::Ads::AdsManager;
  // The ad manager reports from its own creation step, maybe before it is enrolled.
  AdsManager* ads = AdsManager::IsNull() ? kiln::FindObjectOfType<AdsManager>() : AdsManager::Instance();
  // Without a manager subscribed_ keeps its value and library_ is left as it was.
  if (!ads) return;
  auto& manager = ads->Manager();
  // A second success report renews the subscriptions instead of doubling them.
  library_.clear();
  library_.push_back(manager.OnRevenueEvent.Add([this](::Ads::AdTypes type, double revenue) { OnRevenueEvent(type, revenue); }));
  library_.push_back(manager.OnAdsEvent.Add([this](::Ads::AdTypes type, ::Ads::AdEvents e) { OnAdsShownEvent(type, e); }));
  library_.push_back(manager.OnAdStartsShow.Add(
      [this](::Ads::AdTypes type, const std::string& placement) { OnAdStartsShow(type, placement, nullptr); }));
  // For a banner the SDK's load callback stands for the start of a show. The info goes along as a
  // pointer, since banners have no kept record, and is used within this call.
  library_.push_back(MaxSdkCallbacks::Banner::OnAdLoadedEvent.Add([this](const std::string&, const AdInfo& info) {
    OnAdStartsShow(::Ads::AdTypes::Banner, Corvane::Modules::Ads::AdConst::kBannerGameScreen, &info);
  }));
  subscribed_ = true;
}

void AdsProviderAnalyst::OnRevenueEvent(::Ads::AdTypes adType, double revenue) {
  // The totals and the period sum take every kind; the switch below adds per-kind attributes for
  // three kinds, so an app-open ad counts in the sums but has no series of its own.
  AnalyticsController::Instance()->TrackAdRevenuePaidEvent(adType, revenue);
  AnalyticsHelper::Revenue::AddRevenueForAPeriod(revenue);
  switch (adType) {
    case ::Ads::AdTypes::Banner:
      ApplyRevenueAttributes(AttributeNames::kAdRevenueBanner, AttributeNames::kEcpmBanner, revenue);
      break;
    case ::Ads::AdTypes::Interstitial: {
      ApplyRevenueAttributes(AttributeNames::kAdRevenueInterstitial, AttributeNames::kEcpmInterstitial, revenue);
      using Quorvex::UserAttribution::Attributes::IntegerTemporaryAttribute;
      // The session's show count goes up with the interstitial's revenue report, not with its
      // Shown event.
      if (auto* shows = Segment::Instance().Get<IntegerTemporaryAttribute>(AttributeNames::kInterstitialShowsCountInThisSession))
        shows->SetValue(shows->GetValue() + 1);
      break;
    }
    case ::Ads::AdTypes::Rewarded:
      ApplyRevenueAttributes(AttributeNames::kAdRevenueRewarded, AttributeNames::kEcpmRewarded, revenue);
      break;
    default:
      break;
  }
}

void AdsProviderAnalyst::OnAdsShownEvent(::Ads::AdTypes adType, ::Ads::AdEvents adEvent) {
  // The stamps mark the moment an ad is really shown; other ad events must not move them.
  if (adEvent != ::Ads::AdEvents::Shown) return;
  using Corvane::Modules::Ads::AdPlacements;
  if (adType == ::Ads::AdTypes::Interstitial) AdPlacements::LastInterstitialTime = kiln::DateTime::Now();
  if (adType == ::Ads::AdTypes::AppOpen) AdPlacements::LastAppOpenTime = kiln::DateTime::Now();
}

void AdsProviderAnalyst::OnAdStartsShow(::Ads::AdTypes adType, const std::string& placement, const AdInfo* adInfo) {
  const std::optional<AdInfo>* kept = nullptr;
  if (adType == ::Ads::AdTypes::AppOpen) kept = &lastLoadedAppOpenInfo_;
  if (adType == ::Ads::AdTypes::Rewarded) kept = &lastLoadedRewardedInfo_;
  if (adType == ::Ads::AdTypes::Interstitial) kept = &lastLoadedInterstitialInfo_;
  // For the three kinds with a record, the kept one replaces the argument, even by null when no
  // load has been seen. The pointer leads into the member itself, so the next load of that kind
  // overwrites what it points to.
  if (kept) adInfo = kept->has_value() ? &**kept : nullptr;
  AnalyticsHelper::Ads::TrackAdStartsShow(kiln::EnumName(adType), placement, adInfo);
}

void AdsProviderAnalyst::OnAdRevenuePaidFirebaseEvent(const std::string&, const AdInfo& adInfo) {
  using Firebase::Analytics::FirebaseAnalytics;
  using Firebase::Analytics::Parameter;
  const std::vector<Parameter> parameters{Parameter("ad_platform", "AppLovin"),
                                          Parameter("ad_source", adInfo.NetworkName),
                                          Parameter("ad_unit_name", adInfo.AdUnitIdentifier),
                                          Parameter("ad_format", adInfo.AdFormat),
                                          Parameter("value", adInfo.Revenue),
                                          Parameter("currency", "USD")};
  // The same parameter set is logged under two event names, so a change to it reaches both.
  FirebaseAnalytics::LogEvent("ad_impression", parameters);
  FirebaseAnalytics::LogEvent("max_ad_impression", parameters);
  // The amount travels twice: as a number in its own argument and as text in the extra parameters,
  // which is why InvariantText is needed there.
  AppsFlyerSDK::AppsFlyerAdRevenue::logAdRevenue(adInfo.NetworkName,
                                                 AppsFlyerSDK::AppsFlyerAdRevenue::MediationNetwork::ApplovinMax,
                                                 adInfo.Revenue, "USD",
                                                 {{"ad_source", adInfo.NetworkName},
                                                  {"ad_unit_name", adInfo.AdUnitIdentifier},
                                                  {"ad_format", adInfo.AdFormat},
                                                  {"value", InvariantText(adInfo.Revenue)},
                                                  {"currency", "USD"}});
}

}  // namespace Corvane::Modules::Analytics
