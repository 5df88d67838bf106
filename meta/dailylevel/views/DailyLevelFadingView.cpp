#include "meta/dailylevel/views/DailyLevelFadingView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Modules::DailyLevel::Views {

kiln::Tween DailyLevelFadingView::ShowView() {
  // The view turns on when the fade starts, not when it is built: in a sequence it may
  // come after this view's own hiding, which turns it off.
  kiln::Ref<DailyLevelFadingView> self = this;
  kiln::Sequence show = kiln::Tweening::NewSequence();
  show.AppendCallback([self] {
    auto* view = self.Get();
    if (!view) return;
    if (kiln::CanvasGroup* group = view->panelCanvasGroup.Get()) group->alpha = 0;
    view->GetGameObject().SetActive(true);
  });
  if (kiln::CanvasGroup* group = panelCanvasGroup.Get())
    show.Append(kiln::DoFade(*group, 1, kFadeDuration).SetTarget(this));
  return show;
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
