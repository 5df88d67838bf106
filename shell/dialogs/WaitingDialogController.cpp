/*
 * Sets which parts of the spinner are visible and holds the awaited id until the dialog closes.
 */
#include "shell/dialogs/WaitingDialogController.h"

namespace Corvane::Dialogs {

void WaitingDialogController::InitializeDialog(const std::string& id, bool showBackground, bool showIcon,
                                               bool showLoadingText) {
  // Calling this again replaces the id, so the spinner then stops matching the earlier one.
  iapId_ = id;
  if (kiln::Image* background = backgroundImage.Get()) background->GetGameObject().SetActive(showBackground);
  if (kiln::GameObject* object = icon.Get()) object->SetActive(showIcon);
  if (kiln::RichTextLabel* text = loadingText.Get()) text->GetGameObject().SetActive(showLoadingText);
}

void WaitingDialogController::OnCloseDialog() { iapId_.reset(); }

}  // namespace Corvane::Dialogs
