#pragma once
// Reports the game's ad income and the ad library's show reports.
//
// It listens to the mediation SDK at once (paid impressions go to Firebase and to the
// attribution service's ad-revenue module; the rewarded ads' load and display
// outcomes; the last loaded ad of each full-screen kind), and to the ad library once
// the ad manager has set it up (per-kind revenue events, totals and thresholds, the
// period sum, the revenue and eCPM attributes; the show stamps; the start of each
// ad show). One per run, owned by the analytics controller; its subscriptions end
// with it.
#include <optional>
#include <string>

#include "sdk/ads/AdTypes.h"
#include "engine/Event.h"
#include "sdk/ads/MaxSdkCallbacks.h"

namespace Corvane::Modules::Analytics {

class AdsProviderAnalyst {
 public:
  void Initialize();

  // The ad library's reports.
  void OnRevenueEvent(::Ads::AdTypes adType, double revenue);
  void OnAdsShownEvent(::Ads::AdTypes adType, ::Ads::AdEvents adEvent);
  // `adInfo` is used for kinds without a kept record (the banner); null for none.
  void OnAdStartsShow(::Ads::AdTypes adType, const std::string& placement, const MaxSdkBase::AdInfo* adInfo);
  // A paid impression the mediation SDK reports.
  void OnAdRevenuePaidFirebaseEvent(const std::string& adUnitId, const MaxSdkBase::AdInfo& adInfo);
  bool IsSubscribedToAdLibrary() const { return subscribed_; }

 private:
  void Subscribe();

  std::optional<MaxSdkBase::AdInfo> lastLoadedAppOpenInfo_;
  std::optional<MaxSdkBase::AdInfo> lastLoadedRewardedInfo_;
  std::optional<MaxSdkBase::AdInfo> lastLoadedInterstitialInfo_;
  bool subscribed_ = false;
  std::vector<kiln::Subscription> mediation_;
  std::vector<kiln::Subscription> library_;
  kiln::Subscription adsInitialized_;
};

}  // namespace Corvane::Modules::Analytics
