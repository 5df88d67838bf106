#pragma once
// The main screen: the pager of its five panels. The screen router opens and shows it
// and asks it for a panel through ShowScreen.
#include <optional>

#include "engine/Object.h"
#include "shell/MainScreenPanel.h"
#include "shell/screens/BaseScreenController.h"

namespace Corvane::Views::MainScreen {
class MainScreenNavigator;
}

namespace Corvane::Screens::Main {

class MainScreenController : public Corvane::Screens::BaseScreenController {
 public:
  // Scene field: the navigation bar with its pager.
  kiln::Ref<Corvane::Views::MainScreen::MainScreenNavigator> mainScreenNavigator;

  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Main; }

  // Selects a panel, sliding to it when animated.
  void ShowScreen(Corvane::Screens::MainScreenPanel panel, bool animated);

  // The panel last asked for; none before the first request.
  std::optional<Corvane::Screens::MainScreenPanel> RequestedPanel() const { return _requestedPanel; }

 private:
  std::optional<Corvane::Screens::MainScreenPanel> _requestedPanel;
};

}  // namespace Corvane::Screens::Main
