#include "meta/dailylevel/views/DailyLevelFadingView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Modules::DailyLevel::Views {

kiln::Tween DailyLevelFadingView::ShowView() {
  kiln::CanvasGroup* group = panelCanvasGroup.Get();
  GetGameObject().SetActive(true);
  if (!group) return kiln::Tweening::NewSequence();
  group->alpha = 0;
  return kiln::DoFade(*group, 1, kFadeDuration).SetTarget(this);
}

kiln::Tween DailyLevelFadingView::HideView() {
  kiln::CanvasGroup* group = panelCanvasGroup.Get();
  kiln::Ref<DailyLevelFadingView> self = this;
  if (!group) {
    GetGameObject().SetActive(false);
    return kiln::Tweening::NewSequence();
  }
  return kiln::DoFade(*group, 0, kFadeDuration).SetTarget(this).OnComplete([self] {
    if (auto* view = self.Get()) view->GetGameObject().SetActive(false);
  });
}

void DailyLevelFadingView::SetShown(bool shown) {
  if (kiln::CanvasGroup* group = panelCanvasGroup.Get()) group->alpha = shown ? 1.0f : 0.0f;
  GetGameObject().SetActive(shown);
}

}  // namespace Corvane::Modules::DailyLevel::Views
