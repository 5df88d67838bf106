#pragma once
// The banner, run locally: nothing is drawn, but whether a banner is up, where, and
// for which placement can be read, and every show and hide is kept in order.
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "sdk/ads/IBannerProvider.h"

namespace Ads {

class LocalBannerProvider : public IBannerProvider {
 public:
  struct Call {
    bool show = false;  // false: a hide
    std::string placement;
    AdBannerPosition position = AdBannerPosition::None;
  };

  void Show(IAdPlacement& placement, AdBannerPosition position) override;
  void Hide() override;

  bool IsShown() const { return shown_; }
  // Where the banner was last created; none before the first show.
  std::optional<AdBannerPosition> Position() const { return position_; }
  const std::vector<Call>& Calls() const { return calls_; }

 private:
  bool shown_ = false;
  std::optional<AdBannerPosition> position_;
  // The placement last shown for; the placements belong to the ad manager, which
  // outlives the banner, and Hide reports to it only while it is set.
  IAdPlacement* placement_ = nullptr;
  std::vector<Call> calls_;
};

}  // namespace Ads
