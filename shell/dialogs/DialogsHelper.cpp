/*
 * Keeps two independent records per dialog type in the player preferences and opens the shared
 * toasts. The shown flag is plainly set and read, while the session check both reads and writes
 * its number, so asking the question can change the stored answer. The toasts pass a localization
 * key through one helper to the DialogsManager singleton.
 */
#include "shell/dialogs/DialogsHelper.h"

#include <string>

#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/localization/Localization.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Dialogs {

namespace {
using Keys = Corvane::Models::Data::PlayerPrefsKeys;

NotificationDialogController* ShowToast(const char* key) {
  std::string text = key;
  // Without a localization controller the key itself becomes the toast's text.
  if (auto* controller = Extensions::Localization::Localization::Instance()->Controller()) text = controller->Get(key);
  return DialogsManager::Instance()->ShowNotification(text, DialogsHelper::Notification::kHideDelay);
}
}  // namespace

void DialogsHelper::SetDialogShown(DialogType type, bool value) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(Keys::DialogAlreadyShown(type), value);
}

bool DialogsHelper::IsDialogShown(DialogType type) {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(Keys::DialogAlreadyShown(type), false);
}

bool DialogsHelper::IsDialogShownAfterRestart(DialogType type) {
  const std::string key = Keys::LastSessionNumberTryToOpenDialog(type);
  int session = Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings.SessionNumber();
  // With 5 stored, session 5 stores 5 again and answers false, while session 6 answers true and
  // leaves the 5 in place, which keeps later sessions true as well.
  if (kiln::PlayerPrefs::HasKey(key) && kiln::PlayerPrefs::GetInt(key) < session) return true;
  kiln::PlayerPrefs::SetInt(key, session);
  kiln::PlayerPrefs::Save();
  return false;
}

NotificationDialogController* DialogsHelper::Notification::NoAttempts() { return ShowToast("Info.NoAttempts"); }

NotificationDialogController* DialogsHelper::Notification::NoInternetConnection() {
  return ShowToast("Info.NoInternetConnection");
}

NotificationDialogController* DialogsHelper::Notification::ShowHintNotAllowed() {
  return ShowToast("GameScreen.HintNotAllowed");
}

NotificationDialogController* DialogsHelper::Notification::LevelNotLoaded() { return ShowToast("Info.LevelNotLoaded"); }

}  // namespace Corvane::Dialogs
