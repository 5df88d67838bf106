#pragma once
// A full-screen ad provider of the ad library (interstitials).
#include "sdk/ads/IAdPlacement.h"

namespace Ads {

class IAdProvider {
 public:
  virtual ~IAdProvider() = default;
  // Shows the ad for the placement when the placement belongs to this provider, the
  // device is online, an ad is loaded and the placement's rules allow it; otherwise
  // reports the reason to the placement.
  virtual void Show(IAdPlacement* placement) = 0;
};

}  // namespace Ads
