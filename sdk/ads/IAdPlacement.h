#pragma once
// A named ad placement: whether it may show now, and the events of its ads.
#include <string>

#include "engine/Event.h"
#include "sdk/ads/AdBannerPosition.h"

namespace Ads {

class IAdPlacement {
 public:
  virtual ~IAdPlacement() = default;
  virtual const std::string& Id() const = 0;
  virtual bool CanShow() const = 0;
  kiln::Event<AdEvents> OnEvent;
};

}  // namespace Ads
