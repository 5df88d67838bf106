/*
 * Starts the manager with the local banner provider, which SetBanner can replace.
 */
#include "commerce/ads/AdManager.h"

#include "sdk/ads/LocalBannerProvider.h"

namespace Corvane::Modules::Ads {

AdManager::AdManager() : banner_(std::make_shared<::Ads::LocalBannerProvider>()) {}

}  // namespace Corvane::Modules::Ads
