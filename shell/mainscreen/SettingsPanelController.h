#pragma once
// The settings page of the main screen: the sound and music switches (re-read from
// the player's system settings every time the page is about to show, and stored on
// every change), the language choice, the links and the support mail, the build
// version, the restore-purchases button (only where the platform has a restore: iOS
// and macOS), the exit prompt and the cheat panel's entry, shown and answered only
// while its remote switch is on.
#include "engine/Event.h"
#include "engine/Object.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"
#include "shell/mainscreen/settings/SwitchOnOffSetting.h"

namespace Corvane::Views::MainScreen {

class SettingsPanelController : public BaseMainScreenPanelController {
 public:
  // Scene data.
  kiln::Ref<Settings::SwitchOnOffSetting> soundSwitchOnOffSetting;
  kiln::Ref<Settings::SwitchOnOffSetting> musicSwitchOnOffSetting;
  kiln::Ref<kiln::GameObject> restorePurchasesPanel;
  kiln::Ref<kiln::GameObject> cheatPanelButton;
  // The page's buttons bound to the operations below; dropped with the page.
  kiln::SubscriptionBag sceneBindings;

  MainScreenPanel ScreenPanel() const override { return MainScreenPanel::Settings; }
  void OnScreenPanelChangeStart() override {}

  void ShowCheatPanel();
  void RestorePurchases();
  void Exit();

  // Whether the platform offers a restore of earlier purchases.
  static bool HasRestorePurchases();
 protected:
  // The switches and the optional rows are read again at every showing.
  void OnBeforeShow() override;
};

}  // namespace Corvane::Views::MainScreen
