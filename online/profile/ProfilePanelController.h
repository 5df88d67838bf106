#pragma once
// The profile page of the main screen.
//
// Least form: the page with its type; the statistics come with the profile panel.
#include "shell/mainscreen/BaseMainScreenPanelController.h"

namespace Corvane::Modules::Profile {

class ProfilePanelController : public Corvane::Views::MainScreen::BaseMainScreenPanelController {
 public:
  Corvane::Screens::MainScreenPanel ScreenPanel() const override { return Corvane::Screens::MainScreenPanel::Profile; }
  void OnScreenPanelChangeStart() override {}
};

}  // namespace Corvane::Modules::Profile
