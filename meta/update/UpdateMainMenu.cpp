/*
 * Shows or hides the update sticker by comparing the running build with the configured one, and
 * opens the prompt on a tap. Each enable re-evaluates the view; between enables, the settings'
 * event does so once.
 */
#include "meta/update/UpdateMainMenu.h"

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen::MainMenu {

namespace {
using Corvane::Models::Data::Settings::Update::UpdateSettings;
bool IsActual() { return Corvane::Models::Data::Settings::GameSettings::Instance().UpdateSettings.IsActualVersion(); }
}  // namespace

void UpdateMainMenu::Awake() {
  if (kiln::Button* b = button.Get()) click_ = b->OnClick.Add([this] { OnClick(); });
  // A build that is already old needs no listener, because the refresh on enable shows the
  // sticker.
  if (!IsActual())
    return;
  // One shot: once the configuration says the build is old, the sticker follows and
  // stops listening.
  configChange_ = UpdateSettings::OnConfigInitializeWithNonActualVersion.Add([this] {
    Refresh();
    configChange_.Reset();
  });
}

void UpdateMainMenu::OnEnable() { Refresh(); }

void UpdateMainMenu::Refresh() {
  if (kiln::GameObject* view = stickerView.Get()) view->SetActive(!IsActual());
}

void UpdateMainMenu::OnClick() {
  Corvane::Dialogs::DialogsManager::Instance()->ShowUpdateDialog();
  Corvane::Modules::Analytics::AnalyticsController::Instance()->UpdatePanelClickAction();
}

}  // namespace Corvane::Views::MainScreen::MainMenu
