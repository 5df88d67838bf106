#pragma once
// One button of the main screen's navigation bar: it names its panel, hands taps to
// the navigator's click action and grows its icon while its panel is selected.
// Does not keep the icon or the button alive.
#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/MainScreenPanel.h"

namespace Corvane::Views::MainScreen {

using Corvane::Screens::MainScreenPanel;

class MainMenuButtonView : public kiln::Component {
 public:
  // Scene fields. The button defaults to the one on the same object.
  MainScreenPanel panelType = MainScreenPanel::MainMenu;
  kiln::Ref<kiln::Image> imageIcon;
  kiln::Ref<kiln::Button> button;
  float selectedScale = 1.2f;
  // Seconds the icon takes to grow or shrink.
  float selectedTime = 0.15f;

  bool IsSelected = false;

  MainScreenPanel PanelType() const { return panelType; }
  // Bound to the button: calls the click action with this button's panel.
  void OnClick();
  // Scales the icon uniformly to `scale` over `time` seconds, replacing a running
  // icon tween without completing it.
  void ScaleAnimation(float scale, float time);
  // Select or unselect: the flag changes when it does not have the wanted value yet
  // (or always with `force`), and with `animated` the icon then scales to
  // `selectedScale` or back to 1 over `selectedTime`.
  void SetSelected(bool animated, bool force);
  void SetUnselected(bool animated, bool force);
  void Initialized(std::function<void(MainScreenPanel)> onClickAction);

 protected:
  void Awake() override;

 private:
  std::function<void(MainScreenPanel)> onClickAction_;
  kiln::Tween scaleTween_;
  kiln::Subscription clickSubscription_;
};

}  // namespace Corvane::Views::MainScreen
