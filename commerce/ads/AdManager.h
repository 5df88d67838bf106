#pragma once
// The ad library's controller as the game holds it: its providers.
//
// Least form: a banner provider only (the local one unless replaced); interstitial
// and rewarded providers come with the ads.
#include <memory>

#include "sdk/ads/IBannerProvider.h"

namespace Corvane::Modules::Ads {

class AdManager {
 public:
  AdManager();
  // The banner provider, or null when the ad library has none.
  ::Ads::IBannerProvider* Banner() const { return banner_.get(); }
  void SetBanner(std::shared_ptr<::Ads::IBannerProvider> banner) { banner_ = std::move(banner); }

 private:
  std::shared_ptr<::Ads::IBannerProvider> banner_;
};

}  // namespace Corvane::Modules::Ads
