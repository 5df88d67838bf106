#include "shell/screens/BaseScreenController.h"

#include "engine/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Screens {

void BaseScreenController::BaseOpen() {
  _graphicRaycaster = GetComponent<kiln::GraphicRaycaster>();
  auto* dialogs = Corvane::Dialogs::DialogsManager::Instance();
  using Dialog = Corvane::Dialogs::BaseDialogController;
  _dialogOpenStart = dialogs->OnDialogOpenStart.Add([this](Dialog* dialog) { OnDialogOpenStart(dialog); });
  _dialogOpen = dialogs->OnDialogOpen.Add([this](Dialog* dialog) { OnDialogOpen(dialog); });
  _dialogCloseStart = dialogs->OnDialogCloseStart.Add([this](Dialog* dialog) { OnDialogCloseStart(dialog); });
  _dialogClose = dialogs->OnDialogClose.Add([this](Dialog* dialog) { OnDialogClose(dialog); });
}

void BaseScreenController::BaseClose() {
  _dialogOpenStart.Reset();
  _dialogOpen.Reset();
  _dialogCloseStart.Reset();
  _dialogClose.Reset();
}

void BaseScreenController::BaseBeforeShow() { GetGameObject().SetActive(true); }

void BaseScreenController::BaseBeforeHide() { GetGameObject().SetActive(false); }

void BaseScreenController::OnDialogOpen(Corvane::Dialogs::BaseDialogController*) { SetRaycasterEnabled(true); }

void BaseScreenController::OnDialogClose(Corvane::Dialogs::BaseDialogController*) {
  if (!Corvane::Dialogs::DialogsManager::Instance()->HasActiveDialog()) SetRaycasterEnabled(true);
}

void BaseScreenController::OnDialogOpenStart(Corvane::Dialogs::BaseDialogController* dialog) {
  if (dialog && dialog->IsNeedLock()) SetRaycasterEnabled(false);
}

void BaseScreenController::OnDialogCloseStart(Corvane::Dialogs::BaseDialogController* dialog) {
  if (dialog && dialog->IsNeedLock()) SetRaycasterEnabled(false);
}

void BaseScreenController::SetRaycasterEnabled(bool enabled) {
  if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(enabled);
}

}  // namespace Corvane::Screens
