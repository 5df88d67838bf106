/*
 * Keeps the buttons, the marker, the pager and activeScreenPanel_ in step with one requested
 * panel. A click leaves through the stored action and returns as ShowScreen. A page change in the
 * pager calls ShowScreen too; the pager then stands on that page already and answers its record
 * without moving, which ends the round trip.
 */
#include "shell/mainscreen/MainScreenNavigator.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::MainScreen {

void MainScreenNavigator::Initialize(std::function<void(MainScreenPanel)> showScreenAction) {
  // The screen calls this at every open. Returning here keeps the first action and does not throw
  // the pager back to the main menu.
  if (isInitialized_) return;
  isInitialized_ = true;
  showScreenAction_ = std::move(showScreenAction);
  for (auto& ref : navigationButtons) {
    MainMenuButtonView* button = ref.Get();
    if (!button) continue;
    button->Initialized([self = kiln::Ref<MainScreenNavigator>(this)](MainScreenPanel panel) {
      if (MainScreenNavigator* navigator = self.Get()) navigator->OnSelect(panel);
    });
    button->IsSelected = false;
  }
  // Called directly, not through showScreenAction_, so the screen records no request and no click
  // is played.
  ShowScreen(MainScreenPanel::MainMenu, false);
}

void MainScreenNavigator::OnSelect(MainScreenPanel screenPanel) {
  if (showScreenAction_) showScreenAction_(screenPanel);
}

void MainScreenNavigator::ShowScreen(MainScreenPanel screenPanel, bool animated) {
  for (auto& ref : navigationButtons) {
    MainMenuButtonView* button = ref.Get();
    if (!button) continue;
    if (button->PanelType() == screenPanel) {
      button->SetSelected(animated, false);
      SelectAnimation(button->GetTransform(), animated);
    } else {
      button->SetUnselected(animated, false);
    }
    if (auto* anchor = vfxAnchor.Get()) anchor->GetGameObject().SetActive(screenPanel != MainScreenPanel::MainMenu);
  }
  // The record is the destination's even while the slide still runs, so activeScreenPanel_ changes
  // at once. For a panel without a page it becomes empty.
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get())
    activeScreenPanel_ = pager->ShowPanel(screenPanel, animated).Panel;
  SetStateUi(true);
  // Swipes sound as well, because the pager reports its page changes with animated set.
  if (animated) 
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::NavigationPanelClick);
}

void MainScreenNavigator::SelectAnimation(kiln::Transform& target, bool animated) {
  // A slide left running would go on pulling the marker toward the previous button, even after the
  // direct placement below.
  selectTween_.Kill();
  kiln::RectTransform* marker = transformSelected.Get();
  if (!marker) return;
  // A button's local x is used as the marker's, so the parents of both must share the same
  // horizontal origin.
  float x = target.LocalPosition().x;
  if (!animated) {
    kiln::Vector3 position = marker->LocalPosition();
    position.x = x;
    marker->SetLocalPosition(position);
    return;
  }
  selectTween_ = kiln::DoLocalMoveX(*marker, x, kSelectMenuItemAnimationTime);
  selectTween_.OnComplete([self = kiln::Ref<MainScreenNavigator>(this)] {
    if (MainScreenNavigator* navigator = self.Get()) navigator->selectTween_ = kiln::Tween();
  });
}

void MainScreenNavigator::SetStateUi(bool isActivity) {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->SetScrollEnabled(isActivity);
  GetGameObject().SetActive(isActivity);
}

void MainScreenNavigator::OnOpen() {
  // The layout group places the buttons, and Initialize, called right after Open, reads a button's
  // x for the marker. The rebuild makes those positions valid by then.
  if (auto* bar = layoutGroup.Get())
    if (auto* rect = kiln::GetRectTransform(bar->GetGameObject())) kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->Open();
}

void MainScreenNavigator::OnClose() {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->Close();
}

void MainScreenNavigator::OnBeforeShow() {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->BeforeShow();
}

void MainScreenNavigator::OnBeforeHide() {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->BeforeHide();
}

void MainScreenNavigator::OnShow() {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->Show();
  // Selecting starts the panel's own work, such as the main menu's event animations, so the panels
  // must have been shown first.
  if (BaseMainScreenPanelController* panel = activeScreenPanel_.Get()) panel->OnScreenPanelSelect();
}

void MainScreenNavigator::OnHide() {
  if (MainScreenPanelScrollView* pager = mainScreenPanelScroll.Get()) pager->Hide();
}

}  // namespace Corvane::Views::MainScreen
