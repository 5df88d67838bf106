#pragma once
// The game's ads: the ad library's controller and the named placements.
//
// Least form: the placements the screens use ("BannerOnGameScreen",
// "kRewardedExtraWords") are registered and rewarded videos come from the local
// provider; loading and showing interstitials come with the ads.
#include <map>
#include <vector>
#include <memory>
#include <string>

#include "commerce/ads/AdManager.h"
#include "commerce/ads/AdPlacement.h"
#include "engine/Event.h"
#include "foundation/KilnSingleton.h"
#include "sdk/ads/IAdProvider.h"
#include "sdk/ads/IRewardedProvider.h"
#include "sdk/ads/LocalRewardedProvider.h"

namespace Corvane::Modules::Ads {

class AdsManager : public Corvane::Utils::Singletons::KilnSingleton<AdsManager> {
 public:
  // Set while the splash of a start shows; cleared when the game starts.
  static inline bool IsSplash = true;
  // Raised when the ad manager has set the ad library up: true on success.
  static inline kiln::Event<bool> OnInitialize;

  // The placement registered under the id, or null.
  AdPlacement* GetPlacement(const std::string& placement) const;
  // The banner provider, or null when the ad library has none.
  ::Ads::IBannerProvider* Banner() const { return adManager_.Banner(); }
  // The interstitial provider, or null when the ad library has none (least form:
  // there is none yet, so callers skip the interstitial).
  ::Ads::IAdProvider* Interstitial() const { return nullptr; }
  // The rewarded-video provider (the local one unless replaced), or null.
  ::Ads::IRewardedProvider* Rewarded() const { return rewarded_.get(); }
  void SetRewarded(std::shared_ptr<::Ads::IRewardedProvider> rewarded) { rewarded_ = std::move(rewarded); }
  AdManager& Manager() { return adManager_; }
  // Makes the segment names the mediation SDK's shared targeting keywords.
  // Least form: the names are kept (UserSegment) and logged; the mediation SDK comes
  // with the ad library.
  void SetUserSegment(const std::vector<std::string>& segments);
  const std::vector<std::string>& UserSegment() const { return userSegment_; }

 protected:
  void Initialize() override;

 private:
  AdManager adManager_;
  std::map<std::string, std::unique_ptr<AdPlacement>> placements_;
  std::shared_ptr<::Ads::IRewardedProvider> rewarded_ = std::make_shared<::Ads::LocalRewardedProvider>();
  std::vector<std::string> userSegment_;
};

}  // namespace Corvane::Modules::Ads
