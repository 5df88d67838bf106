/*
 * Switches a panel's pointer input as dialogs come and go. The two start events decide by the
 * dialog's lock flag, while the two end events here only ever switch input back on. Opening the
 * panel begins the subscriptions and closing it drops them, so a closed panel no longer reacts.
 */
#include "shell/mainscreen/BaseMainScreenPanelController.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Views::MainScreen {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogsManager;

void BaseMainScreenPanelController::BaseOpen() {
  DialogsManager* manager = DialogsManager::Instance();
  // The handlers capture a bare this, so they must not run once the panel is gone; the member
  // tokens see to that.
  dialogOpenStart_ = manager->OnDialogOpenStart.Add([this](BaseDialogController* d) { OnDialogOpenStart(d); });
  dialogOpen_ = manager->OnDialogOpen.Add([this](BaseDialogController* d) { OnDialogOpen(d); });
  dialogCloseStart_ = manager->OnDialogCloseStart.Add([this](BaseDialogController* d) { OnDialogCloseStart(d); });
  dialogClose_ = manager->OnDialogClose.Add([this](BaseDialogController* d) { OnDialogClose(d); });
}

void BaseMainScreenPanelController::BaseClose() {
  dialogOpenStart_.Reset();
  dialogOpen_.Reset();
  dialogCloseStart_.Reset();
  dialogClose_.Reset();
}

void BaseMainScreenPanelController::OnDialogOpen(BaseDialogController*) { SetRaycasterEnabled(true); }

void BaseMainScreenPanelController::OnDialogClose(BaseDialogController*) {
  // When the upper of two dialogs closes, the lower one is still active and the input state is
  // left as it is.
  if (!DialogsManager::Instance()->HasActiveDialog()) SetRaycasterEnabled(true);
}

void BaseMainScreenPanelController::OnDialogOpenStart(BaseDialogController* dialog) {
  // A null dialog counts as one that does not lock.
  SetRaycasterEnabled(!dialog || !dialog->IsNeedLock());
}

void BaseMainScreenPanelController::OnDialogCloseStart(BaseDialogController* dialog) {
  SetRaycasterEnabled(!dialog || !dialog->IsNeedLock());
}

kiln::CanvasGroup* BaseMainScreenPanelController::CanvasGroup() {
  // The flag, not the pointer, records the lookup: an object without a canvas group is asked once
  // and the answer stays null, even if one is added later.
  if (!canvasGroupLooked_) {
    canvasGroup_ = GetComponent<kiln::CanvasGroup>();
    canvasGroupLooked_ = true;
  }
  return canvasGroup_.Get();
}

kiln::GraphicRaycaster* BaseMainScreenPanelController::Raycaster() {
  if (!raycasterLooked_) {
    raycaster_ = GetComponent<kiln::GraphicRaycaster>();
    raycasterLooked_ = true;
  }
  return raycaster_.Get();
}

void BaseMainScreenPanelController::SetRaycasterEnabled(bool enabled) {
  if (kiln::GraphicRaycaster* raycaster = Raycaster()) raycaster->SetEnabled(enabled);
}

}  // namespace Corvane::Views::MainScreen
