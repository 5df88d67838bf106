/*
 * Fills the settings page just before it shows and passes its button actions on to the dialogs and
 * the purchases controller. OnBeforeShow gives each switch its current value together with a
 * callback that writes a change straight back to the player's settings, so the page holds no copy
 * of them.
 */
#include "shell/mainscreen/SettingsPanelController.h"

#include "commerce/store/PurchasesController.h"
#include "data/settings/GameSettings.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen {

using Corvane::Models::Data::Settings::GameSettings;

bool SettingsPanelController::HasRestorePurchases() {
  const std::string platform = kiln::Application::Platform();
  return platform == "IPhonePlayer" || platform == "OSX";
}

void SettingsPanelController::OnBeforeShow() {
  auto& settings = GameSettings::Instance().PlayerSystemSettings;
  // The callback captures nothing and looks the settings up when it runs, so it does not depend on
  // this panel.
  if (auto* sound = soundSwitchOnOffSetting.Get())
    sound->ReInit(settings.SoundActivity(), [](bool on) { GameSettings::Instance().PlayerSystemSettings.SoundActivity(on); });
  if (auto* music = musicSwitchOnOffSetting.Get())
    music->ReInit(settings.MusicActivity(), [](bool on) { GameSettings::Instance().PlayerSystemSettings.MusicActivity(on); });
  if (auto* restore = restorePurchasesPanel.Get()) restore->SetActive(HasRestorePurchases());
  if (auto* cheat = cheatPanelButton.Get()) cheat->SetActive(GameSettings::Instance().SystemSettings.IsCheatPanel());
}

void SettingsPanelController::ShowCheatPanel() {
  // Checked again here because the setting may have changed since the button was last shown or
  // hidden.
  if (!GameSettings::Instance().SystemSettings.IsCheatPanel()) return;
  Corvane::Dialogs::DialogsManager::Instance()->ShowCheatPanelDialog();
}

void SettingsPanelController::RestorePurchases() {
  Corvane::Modules::Purchases::PurchasesController::Instance().RestorePurchases();
}

void SettingsPanelController::Exit() { Corvane::Dialogs::DialogsManager::Instance()->ShowExitDialog(); }

}  // namespace Corvane::Views::MainScreen
