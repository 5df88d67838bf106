#include "commerce/ads/AdsManager.h"

#include "commerce/ads/AdConst.h"
#include "engine/Log.h"

namespace Corvane::Modules::Ads {

void AdsManager::Initialize() {
  // Made with the intro: the splash is up until the game starts.
  IsSplash = true;
  _placements[AdConst::BannerGameScreen] = std::make_unique<AdPlacement>(AdConst::BannerGameScreen);
  _placements[AdConst::RewardedExtraWords] = std::make_unique<AdPlacement>(AdConst::RewardedExtraWords);
}

AdPlacement* AdsManager::GetPlacement(const std::string& placement) const {
  auto it = _placements.find(placement);
  if (it == _placements.end()) {
    kiln::Log::Info("[AdsManager] no placement " + placement);
    return nullptr;
  }
  return it->second.get();
}

void AdsManager::SetUserSegment(const std::vector<std::string>& segments) {
  _userSegment = segments;
  std::string joined;
  for (const auto& s : segments) joined += (joined.empty() ? "" : ", ") + s;
  kiln::Log::Info("[AdsManager] targeting keywords: [" + joined + "]");
}

}  // namespace Corvane::Modules::Ads
