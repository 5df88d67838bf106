#pragma once
// The settings page of the main screen.
//
// Least form: the page with its type; its controls come with the settings panel.
#include "shell/mainscreen/BaseMainScreenPanelController.h"

namespace Corvane::Views::MainScreen {

class SettingsPanelController : public BaseMainScreenPanelController {
 public:
  MainScreenPanel ScreenPanel() const override { return MainScreenPanel::Settings; }
  void OnScreenPanelChangeStart() override {}
};

}  // namespace Corvane::Views::MainScreen
