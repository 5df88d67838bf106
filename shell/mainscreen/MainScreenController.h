#pragma once
// The main screen: a pager of its five panels under a navigation bar. The screen
// router opens and shows it and asks it for a panel through ShowScreen; features do
// the same. Its Show plays the main screen's music and the ambient sound of the
// chapter that holds the player's unlocked level, and follows applied cloud saves to
// play that ambient again. The back key, when no dialog took it, opens the exit prompt.
#include <optional>

#include "engine/Event.h"
#include "engine/Object.h"
#include "shell/MainScreenPanel.h"
#include "shell/screens/BaseScreenController.h"

namespace Corvane::Views::MainScreen {
class MainScreenNavigator;
}

namespace Corvane::Screens::Main {

class MainScreenController : public Corvane::Screens::BaseScreenController {
 public:
  // Scene field.
  kiln::Ref<Corvane::Views::MainScreen::MainScreenNavigator> mainScreenNavigator;

  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Main; }

  // Selects a panel, sliding to it when animated.
  void ShowScreen(Corvane::Screens::MainScreenPanel screenPanel, bool animated);
  // The panel last asked for through ShowScreen; none before the first request.
  std::optional<Corvane::Screens::MainScreenPanel> RequestedPanel() const { return requestedPanel_; }
  // The navigation buttons' action: shows the panel with animation.
  void OnShowScreen(Corvane::Screens::MainScreenPanel screenPanel);
  // A cloud save was applied: the chapter's ambient sound for the unlocked level again.
  void OnCloudSaveApply();

  void OnBack() override;

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnBeforeShow() override;
  void OnBeforeHide() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void PlayChapterAmbient();

  std::optional<Corvane::Screens::MainScreenPanel> requestedPanel_;
  kiln::Subscription cloudSaveApply_;
};

}  // namespace Corvane::Screens::Main
