/*
 * Ties a row's button to a handler that opens the description of the word last given to
 * InitializeView. The stored word, not the upper-case label, is what goes to the dialog and to
 * analytics.
 */
#include "game/dialogs/DictionaryWordView.h"

#include "analytics/AnalyticsController.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "foundation/PlatformUtils.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Dialogs {

void DictionaryWordView::Awake() {
  if (auto* button = GetGameObject().GetComponent<kiln::Button>()) click_ = button->OnClick.Add([this] { OnWordClick(); });
}

void DictionaryWordView::InitializeView(const std::string& word) {
  word_ = word;
  if (auto* label = wordText.Get()) label->SetText(kiln::Text::ToUpper(word));
}

void DictionaryWordView::OnWordClick() {
  // Checked before both calls below, so an offline tap is not tracked as an opened description.
  if (!Corvane::Utils::PlatformUtils::IsInternetAvailable()) {
    DialogsHelper::Notification::NoInternetConnection();
    return;
  }
  DialogsManager::Instance()->ShowWordDescriptionDialog(word_);
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackLevelOpenDescriptionWords(word_);
}

}  // namespace Corvane::Dialogs
