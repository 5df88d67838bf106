#include "shell/mainscreen/MainMenuButtonView.h"

#include "engine/tween/Shortcuts.h"

namespace Corvane::Views::MainScreen {

void MainMenuButtonView::Awake() {
  if (!button.Get()) button = GetComponent<kiln::Button>();
  if (kiln::Button* b = button.Get()) clickSubscription_ = b->OnClick.Add([this] { OnClick(); });
}

void MainMenuButtonView::OnClick() {
  if (_onClickAction) _onClickAction(panelType);
}

void MainMenuButtonView::ScaleAnimation(float scale, float time) {
  _scaleTween.Kill();
  kiln::Image* icon = imageIcon.Get();
  if (!icon) return;
  _scaleTween = kiln::DoScale(icon->GetTransform(), scale, time);
  _scaleTween.OnComplete([self = kiln::Ref<MainMenuButtonView>(this)] {
    if (MainMenuButtonView* view = self.Get()) view->_scaleTween = kiln::Tween();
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
  _onClickAction = std::move(onClickAction);
}

}  // namespace Corvane::Views::MainScreen
