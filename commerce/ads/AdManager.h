#pragma once
// The ad library's controller as the game holds it: its providers.
//
// Least form: a banner provider only (the local one unless replaced); interstitial
// and rewarded providers come with the ads. What its providers report reaches
// listeners through the events below, raised on the main thread: once per paid
// impression (revenue in US dollars), per shown, clicked or hidden ad, and when game
// code starts showing an ad for a placement.
#include <memory>
#include <string>

#include "sdk/ads/AdTypes.h"
#include "engine/Event.h"

#include "sdk/ads/IBannerProvider.h"

namespace Corvane::Modules::Ads {

class AdManager {
 public:
  AdManager();
  // The banner provider, or null when the ad library has none.
  ::Ads::IBannerProvider* Banner() const { return banner_.get(); }
  void SetBanner(std::shared_ptr<::Ads::IBannerProvider> banner) { banner_ = std::move(banner); }
  // Set once the ad manager has set the library up.
  bool IsInitialized() const { return initialized_; }
  void MarkInitialized() { initialized_ = true; }

  kiln::Event<::Ads::AdTypes, double> OnRevenueEvent;
  kiln::Event<::Ads::AdTypes, ::Ads::AdEvents> OnAdsEvent;
  kiln::Event<::Ads::AdTypes, const std::string&> OnAdStartsShow;

 private:
  std::shared_ptr<::Ads::IBannerProvider> banner_;
  bool initialized_ = false;
};

}  // namespace Corvane::Modules::Ads
