#pragma once
// The ad library's banner as the game calls it.
#include "sdk/ads/AdBannerPosition.h"
#include "sdk/ads/IAdPlacement.h"

namespace Ads {

class IBannerProvider {
 public:
  virtual ~IBannerProvider() = default;
  // Nothing when the placement may not show now. Position None shows the banner again
  // where it was last created (nothing when none was ever created). Reports Shown to
  // the placement when a banner shows.
  virtual void Show(IAdPlacement& placement, AdBannerPosition position) = 0;
  // Hides the banner and reports Hide to the placement it was shown for.
  virtual void Hide() = 0;
};

}  // namespace Ads
