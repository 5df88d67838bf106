/*
 * Ties a screen's pointer input to the dialogs above it. Between Open and Close four subscriptions
 * feed the dialog handlers, which switch the raycaster found on Open. Input goes off while a
 * locking dialog is opening or closing, and the matching end event decides whether it returns.
 */
#include "shell/screens/BaseScreenController.h"

#include "engine/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Screens {

void BaseScreenController::BaseOpen() {
  graphicRaycaster_ = GetComponent<kiln::GraphicRaycaster>();
  auto* dialogs = Corvane::Dialogs::DialogsManager::Instance();
  using Dialog = Corvane::Dialogs::BaseDialogController;
  dialogOpenStart_ = dialogs->OnDialogOpenStart.Add([this](Dialog* dialog) { OnDialogOpenStart(dialog); });
  // The lambda calls the virtual handler, so a screen that overrides OnDialogOpen or OnDialogClose
  // gets the event in place of the base behaviour.
  dialogOpen_ = dialogs->OnDialogOpen.Add([this](Dialog* dialog) { OnDialogOpen(dialog); });
  dialogCloseStart_ = dialogs->OnDialogCloseStart.Add([this](Dialog* dialog) { OnDialogCloseStart(dialog); });
  dialogClose_ = dialogs->OnDialogClose.Add([this](Dialog* dialog) { OnDialogClose(dialog); });
}

void BaseScreenController::BaseClose() {
  dialogOpenStart_.Reset();
  dialogOpen_.Reset();
  dialogCloseStart_.Reset();
  dialogClose_.Reset();
}

void BaseScreenController::BaseBeforeShow() { GetGameObject().SetActive(true); }

void BaseScreenController::BaseBeforeHide() { GetGameObject().SetActive(false); }

void BaseScreenController::OnDialogOpen(Corvane::Dialogs::BaseDialogController*) { SetRaycasterEnabled(true); }

void BaseScreenController::OnDialogClose(Corvane::Dialogs::BaseDialogController*) {
  // When a locking dialog closes over another that stays up, input remains off until a close
  // leaves none active.
  if (!Corvane::Dialogs::DialogsManager::Instance()->HasActiveDialog()) SetRaycasterEnabled(true);
}

void BaseScreenController::OnDialogOpenStart(Corvane::Dialogs::BaseDialogController* dialog) {
  // A dialog that needs no lock leaves the raycaster in whatever state it had.
  if (dialog && dialog->IsNeedLock()) SetRaycasterEnabled(false);
}

void BaseScreenController::OnDialogCloseStart(Corvane::Dialogs::BaseDialogController* dialog) {
  if (dialog && dialog->IsNeedLock()) SetRaycasterEnabled(false);
}

void BaseScreenController::SetRaycasterEnabled(bool enabled) {
  if (auto* raycaster = graphicRaycaster_.Get()) raycaster->SetEnabled(enabled);
}

}  // namespace Corvane::Screens
