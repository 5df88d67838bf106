#include "shell/screens/BaseScreenController.h"

#include "engine/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Corvane::Screens {

void BaseScreenController::Open() {
  _graphicRaycaster = GetComponent<kiln::GraphicRaycaster>();
}

void BaseScreenController::Close() {
  _dialogOpenStart.Reset();
  _dialogOpen.Reset();
  _dialogCloseStart.Reset();
  _dialogClose.Reset();
}

void BaseScreenController::BeforeShow() { GetGameObject().SetActive(true); }

void BaseScreenController::BeforeHide() { GetGameObject().SetActive(false); }

void BaseScreenController::OnDialogOpen(Corvane::Dialogs::BaseDialogController*) { SetRaycasterEnabled(true); }

void BaseScreenController::OnDialogClose(Corvane::Dialogs::BaseDialogController*) {}

void BaseScreenController::OnDialogOpenStart(Corvane::Dialogs::BaseDialogController*) {}

void BaseScreenController::OnDialogCloseStart(Corvane::Dialogs::BaseDialogController*) {}

void BaseScreenController::SetRaycasterEnabled(bool enabled) {
  if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(enabled);
}

}  // namespace Corvane::Screens
