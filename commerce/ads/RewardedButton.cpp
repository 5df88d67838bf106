/*
 * Turns a click into a request for a rewarded video, reporting the click to analytics whether or
 * not a video can be shown.
 */
#include "commerce/ads/RewardedButton.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "commerce/ads/AdsManager.h"
#include "foundation/PlatformUtils.h"

namespace Corvane::Modules::Ads {

bool RewardedButton::OnClickResult() {
  AdsManager* ads = AdsManager::Instance();
  ::Ads::IRewardedProvider* provider = ads->Rewarded();
  // The connection is tested first, so an offline click reports "no_internet" even when the
  // provider is null or has nothing loaded.
  const char* state = !Corvane::Utils::PlatformUtils::IsInternetAvailable() ? "no_internet"
                      : (!provider || !provider->IsLoaded())       ? "no_advertise"
                                                                   : "ready";
  Corvane::Modules::Analytics::AnalyticsHelper::Ads::TrackRewardedButtonClick(placement, state);
  if (std::string_view(state) != "ready") return false;
  // The lambda holds its own copy of the placement, so a success is still tracked when self.Get()
  // gives null; only the callback is skipped then.
  kiln::Ref<RewardedButton> self = this;
  provider->Show(ads->GetPlacement(placement), [self, placement = placement](bool isSuccess) {
    if (isSuccess) Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackRewardedVideoFinished(placement);
    if (RewardedButton* button = self.Get())
      if (IRewardedCallback* callback = button->Callback()) callback->RewardCallback(isSuccess, true);
  });
  return true;
}

}  // namespace Corvane::Modules::Ads
