/*
 * Records banner shows and hides and raises the matching events on the placement.
 */
#include "sdk/ads/LocalBannerProvider.h"

namespace Ads {

void LocalBannerProvider::Show(IAdPlacement& placement, AdBannerPosition position) {
  if (!placement.CanShow()) return;
  if (position == AdBannerPosition::None) {
    // None reuses the last position, so it needs an earlier show with a real one; this also keeps
    // the dereference below valid.
    if (!position_) return;
  } else {
    position_ = position;
  }
  shown_ = true;
  placement_ = &placement;
  calls_.push_back({true, placement.Id(), *position_});
  placement.OnEvent.Raise(AdEvents::Shown);
}

void LocalBannerProvider::Hide() {
  // Position and placement stay set, so a later Show with None returns to the same place.
  shown_ = false;
  calls_.push_back({false, placement_ ? placement_->Id() : std::string(), position_.value_or(AdBannerPosition::None)});
  if (placement_) placement_->OnEvent.Raise(AdEvents::Hide);
}

}  // namespace Ads
