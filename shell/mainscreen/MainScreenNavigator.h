#pragma once
// The main screen's navigation bar over its pager: one button per panel, a selection
// marker that slides to the selected button, and a collect-items anchor that is
// active on every panel but the main menu. It keeps the panel shown last.
//
// Initialize runs once per run: the buttons get the click action and the main menu
// is shown before anything else asks. Does not keep the objects it refers to alive.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/collect/CollectItemVfxAnchor.h"
#include "shell/MainScreenPanel.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"
#include "shell/mainscreen/MainMenuButtonView.h"
#include "shell/mainscreen/MainScreenPanelScrollView.h"
#include "shell/screens/IScreenPanel.h"

namespace Corvane::Views::MainScreen {

class MainScreenNavigator : public kiln::Component, public Corvane::Screens::IScreenPanel {
 public:
  // Seconds the marker takes to slide to a button.
  static constexpr float kSelectMenuItemAnimationTime = 0.15f;

  // Scene fields.
  kiln::Ref<kiln::HorizontalLayoutGroup> layoutGroup;
  kiln::Ref<MainScreenPanelScrollView> mainScreenPanelScroll;
  std::vector<kiln::Ref<MainMenuButtonView>> navigationButtons;
  kiln::Ref<kiln::RectTransform> transformSelected;
  kiln::Ref<Corvane::Views::VFX::Common::CollectItems::CollectItemVfxAnchor> vfxAnchor;

  void Initialize(std::function<void(MainScreenPanel)> showScreenAction);
  // Selects the panel's button (its icon scales when animated), slides the marker to
  // it, moves the pager to the panel, turns the bar and the pager's scrolling on and,
  // when animated, plays the navigation click.
  void ShowScreen(MainScreenPanel screenPanel, bool animated);
  // The buttons' click action: hands the panel to the action given to Initialize.
  void OnSelect(MainScreenPanel screenPanel);
  // Moves the marker to the target's local x (keeping its own y and z), sliding it
  // over kSelectMenuItemAnimationTime when animated; a running slide is dropped.
  void SelectAnimation(kiln::Transform& target, bool animated);
  // Turns the pager's scrolling and the navigator's object on or off.
  void SetStateUi(bool isActivity);

  BaseMainScreenPanelController* ActiveScreenPanel() const { return activeScreenPanel_.Get(); }
  MainScreenPanelScrollView* MainScreenPanelScroll() const { return mainScreenPanelScroll.Get(); }

 protected:
  // Open lays the bar out, then opens the pager; Show shows the pager, then selects
  // the active panel again; the others pass on to the pager.
  void OnOpen() override;
  void OnClose() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;
  void OnShow() override;
  void OnHide() override;

 private:
  kiln::Ref<BaseMainScreenPanelController> activeScreenPanel_;
  bool isInitialized_ = false;
  std::function<void(MainScreenPanel)> showScreenAction_;
  kiln::Tween selectTween_;
};

}  // namespace Corvane::Views::MainScreen
