#pragma once
// Where a panel stands in the main screen's pager. A record with no panel (index -1)
// answers a look-up that found nothing.
#include "engine/Object.h"
#include "shell/MainScreenPanel.h"

namespace Corvane::Views::MainScreen {

using Corvane::Screens::MainScreenPanel;

class BaseMainScreenPanelController;

struct ScreenPanelInfo {
  int Index = -1;
  MainScreenPanel Type = MainScreenPanel::MainMenu;
  kiln::Ref<BaseMainScreenPanelController> Panel;
};

}  // namespace Corvane::Views::MainScreen
