/*
 * Fills a map of ad placements during initialization and answers lookups by id from it. The map
 * owns the placements, so callers get plain pointers that they must not delete.
 */
#include "commerce/ads/AdsManager.h"

#include "commerce/ads/AdConst.h"
#include "engine/Log.h"

namespace Corvane::Modules::Ads {

void AdsManager::Initialize() {
  // Made with the intro: the splash is up until the game starts.
  IsSplash = true;
  placements_[AdConst::kBannerGameScreen] = std::make_unique<AdPlacement>(AdConst::kBannerGameScreen);
  placements_[AdConst::kRewardedExtraWords] = std::make_unique<AdPlacement>(AdConst::kRewardedExtraWords);
  placements_[AdConst::kRewardedDailyBonus] = std::make_unique<AdPlacement>(AdConst::kRewardedDailyBonus);
  adManager_.MarkInitialized();
  // Raised last, so a handler that looks up a placement already finds the map filled and the ad
  // manager marked as initialized.
  OnInitialize.Raise(true);
}

AdPlacement* AdsManager::GetPlacement(const std::string& placement) const {
  auto it = placements_.find(placement);
  if (it == placements_.end()) {
    kiln::Log::Info("[AdsManager] no placement " + placement);
    return nullptr;
  }
  return it->second.get();
}

void AdsManager::SetUserSegment(const std::vector<std::string>& segments) {
  // Replaces the earlier list whole; an empty list clears it.
  userSegment_ = segments;
  std::string joined;
  for (const auto& s : segments) joined += (joined.empty() ? "" : ", ") + s;
  kiln::Log::Info("[AdsManager] targeting keywords: [" + joined + "]");
}

}  // namespace Corvane::Modules::Ads
