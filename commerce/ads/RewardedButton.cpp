#include "commerce/ads/RewardedButton.h"

#include "commerce/ads/AdsManager.h"
#include "engine/Log.h"
#include "foundation/PlatformUtils.h"

namespace Corvane::Modules::Ads {

bool RewardedButton::OnClickResult() {
  AdsManager* ads = AdsManager::Instance();
  ::Ads::IRewardedProvider* provider = ads->Rewarded();
  const char* state = !Corvane::Utils::PlatformUtils::IsInternetAvailable() ? "no_internet"
                      : (!provider || !provider->IsLoaded())       ? "no_advertise"
                                                                   : "ready";
  kiln::Log::Info(std::string("[RewardedButton] click ") + placement + " " + state);
  if (std::string_view(state) != "ready") return false;
  kiln::Ref<RewardedButton> self = this;
  provider->Show(ads->GetPlacement(placement), [self](bool isSuccess) {
    if (RewardedButton* button = self.Get())
      if (IRewardedCallback* callback = button->Callback()) callback->RewardCallback(isSuccess, true);
  });
  return true;
}

}  // namespace Corvane::Modules::Ads
