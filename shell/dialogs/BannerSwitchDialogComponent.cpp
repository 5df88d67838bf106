/*
 * Shows or hides the game-screen banner through the ads manager's provider. The Try pair is not
 * symmetrical: showing depends on the router's wish, while hiding is unconditional. Without a
 * manager, provider or placement, the calls do nothing.
 */
#include "shell/dialogs/BannerSwitchDialogComponent.h"

#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdPlacement.h"
#include "commerce/ads/AdsManager.h"
#include "sdk/ads/IBannerProvider.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Dialogs {

namespace {
::Ads::IBannerProvider* BannerProvider() {
  using Corvane::Modules::Ads::AdsManager;
  return AdsManager::IsNull() ? nullptr : AdsManager::Instance()->Banner();
}
}  // namespace

bool BannerSwitchDialogComponent::IsNeedShowBanner() const {
  using Corvane::Screens::ScreensRouter;
  // Without a router no screen can want the banner, so the answer is no.
  return !ScreensRouter::IsNull() && ScreensRouter::Instance()->IsNeedShowedBanner;
}

void BannerSwitchDialogComponent::TryShowBanner() {
  if (IsNeedShowBanner()) ShowBanner();
}

void BannerSwitchDialogComponent::ShowBanner() {
  ::Ads::IBannerProvider* banner = BannerProvider();
  if (!banner) return;
  // Instance is used unchecked because a non-null provider has just shown that the manager exists.
  auto* placement = Corvane::Modules::Ads::AdsManager::Instance()->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen);
  if (placement) banner->Show(*placement, ::Ads::AdBannerPosition::None);
}

void BannerSwitchDialogComponent::TryHideBanner() { HideBanner(); }

void BannerSwitchDialogComponent::HideBanner() {
  if (::Ads::IBannerProvider* banner = BannerProvider()) banner->Hide();
}

}  // namespace Corvane::Dialogs
