#pragma once
// When full-screen ads last showed, stamped by the revenue analyst when the ad
// library reports one shown; the placements' show rules read them. Local time; the
// minimum date until the first show of the run.
#include "engine/DateTime.h"

namespace Corvane::Modules::Ads {

struct AdPlacements {
  static inline kiln::DateTime LastInterstitialTime;
  static inline kiln::DateTime LastAppOpenTime;
};

}  // namespace Corvane::Modules::Ads
