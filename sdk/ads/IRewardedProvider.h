#pragma once
// The rewarded-video provider of the ad library.
#include <functional>

#include "sdk/ads/IAdPlacement.h"

namespace Ads {

class IRewardedProvider {
 public:
  virtual ~IRewardedProvider() = default;
  // Whether a video is loaded and may show now.
  virtual bool IsLoaded() const = 0;
  // Shows a video for the placement; `onFinished` hears on the main thread, once,
  // whether the player watched it to the end.
  virtual void Show(IAdPlacement* placement, std::function<void(bool isSuccess)> onFinished) = 0;
};

}  // namespace Ads
