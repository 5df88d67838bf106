/*
 * Passes a navigation button's taps to the callback given in Initialized and animates its icon as
 * the selection changes. A tap does not select the button by itself; the flag changes through
 * SetSelected and SetUnselected.
 */
#include "shell/mainscreen/MainMenuButtonView.h"

#include "engine/tween/Shortcuts.h"

namespace Corvane::Views::MainScreen {

void MainMenuButtonView::Awake() {
  if (!button.Get()) button = GetComponent<kiln::Button>();
  if (kiln::Button* b = button.Get()) clickSubscription_ = b->OnClick.Add([this] { OnClick(); });
}

void MainMenuButtonView::OnClick() {
  // Taps that come before Initialized has set a callback are dropped.
  if (onClickAction_) onClickAction_(panelType);
}

void MainMenuButtonView::ScaleAnimation(float scale, float time) {
  // The old tween goes first, so two tweens do not set the same icon's scale.
  scaleTween_.Kill();
  kiln::Image* icon = imageIcon.Get();
  if (!icon) return;
  scaleTween_ = kiln::DoScale(icon->GetTransform(), scale, time);
  // The callback holds a Ref and checks it, since the view may be gone when the tween completes.
  scaleTween_.OnComplete([self = kiln::Ref<MainMenuButtonView>(this)] {
    if (MainMenuButtonView* view = self.Get()) view->scaleTween_ = kiln::Tween();
  });
}

void MainMenuButtonView::SetSelected(bool animated, bool force) {
  if (IsSelected && !force) return;
  IsSelected = true;
  if (animated) ScaleAnimation(selectedScale, selectedTime);
}

void MainMenuButtonView::SetUnselected(bool animated, bool force) {
  if (!IsSelected && !force) return;
  IsSelected = false;
  if (animated) ScaleAnimation(1, selectedTime);
}

void MainMenuButtonView::Initialized(std::function<void(MainScreenPanel)> onClickAction) {
  onClickAction_ = std::move(onClickAction);
}

}  // namespace Corvane::Views::MainScreen
