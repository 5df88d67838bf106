#pragma once
// The daily-level page of the main screen.
//
// Least form: the page with its type; its views come with the daily level.
#include "shell/mainscreen/BaseMainScreenPanelController.h"

namespace Corvane::Modules::DailyLevel {

class DailyLevelPanelController : public Corvane::Views::MainScreen::BaseMainScreenPanelController {
 public:
  Corvane::Screens::MainScreenPanel ScreenPanel() const override {
    return Corvane::Screens::MainScreenPanel::DailyLevel;
  }
  void OnScreenPanelChangeStart() override {}
};

}  // namespace Corvane::Modules::DailyLevel
