/*
 * Lays the background behind the overlay's other parts and, for a ViewToTutorial setting, borrows
 * the target for as long as the overlay shows. ReInit remembers the target's parent and moves the
 * target into the container; HideCallback moves it back and may bring the banner back. It has to
 * run before the part is released to the pool, because the release drops the setting it reads.
 */
#include "game/tutorials/views/BackgroundCombineView.h"

#include <vector>

#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialSetting.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Tutorials {

namespace {

bool GameScreenIsCurrent() {
  return !Corvane::Screens::ScreensRouter::IsNull() &&
         Corvane::Screens::ScreensRouter::Instance()->CurrentScreen().Value() == Corvane::Screens::Screen::Game;
}

}  // namespace

void BackgroundCombineView::ReInit(TutorialSetting& setting, TutorialView& parentView) {
  CombineView::ReInit(setting, parentView);
  if (auto* rect = Rect()) {
    kiln::StretchToParent(*rect);
    rect->SetAsFirstSibling();
  }
  if (setting.CurrentTypeParent() != TypeParent::ViewToTutorial) return;
  // Read before the move, since afterwards Parent() would give the container.
  liftedParent_ = setting.GetTransform().Parent();
  if (auto* container = viewToTutorialContainer.Get()) ChangeParent(setting.GetTransform(), container);
  if (GameScreenIsCurrent())
    if (auto* banner = Corvane::Modules::Ads::AdsManager::Instance()->Banner()) banner->Hide();
}

void BackgroundCombineView::HideCallback() {
  auto* setting = Setting();
  auto* parent = liftedParent_.Get();
  if (!setting || setting->CurrentTypeParent() != TypeParent::ViewToTutorial || !parent) return;
  if (auto* container = viewToTutorialContainer.Get()) {
    // The children are listed first because each move shrinks the container: with two children,
    // moving index 0 out makes the other one index 0, and a loop going on to 1 would miss it.
    std::vector<kiln::Transform*> children;
    for (int i = 0; i < container->ChildCount(); ++i) children.push_back(container->GetChild(i));
    for (auto* child : children) ChangeParent(*child, parent);
  }
  // Once cleared, a repeated call stops at the guard above.
  liftedParent_.Reset();
  if (Corvane::Screens::ScreensRouter::IsNull() || !Corvane::Screens::ScreensRouter::Instance()->IsNeedShowedBanner ||
      setting->DontShowBannerWhenTutorialHide())
    return;
  auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
  auto* banner = ads->Banner();
  auto* placement = ads->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen);
  if (banner && placement) banner->Show(*placement, ::Ads::AdBannerPosition::BottomCenter);
}

}  // namespace Corvane::Tutorials
