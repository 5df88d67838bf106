/*
 * Sets the bottom padding of the layout group from the safe area and the banner. Setup fetches the
 * placement once and subscribes to it; from then on enabling and disabling the view renews and
 * drops that subscription, and each Shown event leads back to Recalculate.
 */
#include "game/views/GameScreenBannerView.h"

#include <cmath>

#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CanvasScalerSingleton.h"
#include "foundation/IScreenHelper.h"
#include "foundation/ScreenDpiProvider.h"

namespace Corvane::Screens::Game::Views {

namespace {
using Corvane::Modules::Ads::AdsManager;
}  // namespace

void GameScreenBannerView::Setup() {
  if (!placement_) {
    placement_ = AdsManager::Instance()->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen);
    // OnEnable finds no placement before the first Setup, so the subscription has to be made here.
    Follow();
  }
  Recalculate();
}

float GameScreenBannerView::BannerHeight() const {
  if (!AdsManager::Instance()->Banner()) return 0;
  const int pixels = Corvane::Utils::ScreenDpiProvider().DpToPixel(kBannerLayoutHeightDp);
  // If the 50 dp come to 150 pixels and the vertical ratio is 0.5, the height is 75.
  return static_cast<float>(pixels) * Corvane::Screens::CanvasScalerSingleton::Instance()->Ratio().y;
}

void GameScreenBannerView::Recalculate() {
  auto* layout = group.Get();
  if (!layout) return;
  float bottom = Corvane::Screens::CanvasScalerSingleton::Instance()->SafeArea().OffsetBottom();
  if (placement_ && placement_->CanShow()) bottom += BannerHeight();
  layout->padding.bottom = static_cast<int>(std::nearbyint(bottom));
  if (auto* rect = layout->GetRectTransform()) kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void GameScreenBannerView::OnEnable() { Follow(); }

void GameScreenBannerView::OnDisable() { placementEvents_.Reset(); }

void GameScreenBannerView::Follow() {
  // Dropping the old subscription first keeps repeated calls from leaving two handlers.
  placementEvents_.Reset();
  if (!placement_) return;
  placementEvents_ = placement_->OnEvent.Add([this](::Ads::AdEvents event) {
    if (event == ::Ads::AdEvents::Shown) Recalculate();
  });
}

}  // namespace Corvane::Screens::Game::Views
