#pragma once
// The ad library's kinds of ad (what a shown ad reports is AdEvents).
#include "engine/EnumNames.h"
#include "sdk/ads/AdBannerPosition.h"

namespace Ads {

KILN_ENUM(AdTypes, int, Banner = 0, Interstitial = 1, Rewarded = 2, OfferWall = 3, Survey = 4, Audio = 5, AppOpen = 6)

}  // namespace Ads
