#pragma once
// Per-dialog-type preference records and the standard toasts.
//   "_DialogAlreadyShown_{type}": 1/0, whether the dialog of that type was shown;
//   "_LastSessionNumberTryToOpenDialog_{type}": the session number at which
//   IsDialogShownAfterRestart last answered false.
#include "shell/dialogs/DialogType.h"

namespace Corvane::Dialogs {

class NotificationDialogController;

class DialogsHelper {
 public:
  // Stored and flushed at once.
  static void SetDialogShown(DialogType type, bool value);
  // False when never recorded.
  static bool IsDialogShown(DialogType type);
  // False the first time it is asked in a run, which records the session; true in
  // every later session from then on.
  static bool IsDialogShownAfterRestart(DialogType type);

  // The toasts several features share, each shown for 1.5 s in the current language.
  struct Notification {
    static constexpr float kHideDelay = 1.5f;
    static NotificationDialogController* NoAttempts();
    static NotificationDialogController* NoInternetConnection();
    static NotificationDialogController* ShowHintNotAllowed();
    // The level asked for cannot be loaded (its pack is broken or missing).
    static NotificationDialogController* LevelNotLoaded();
  };
};

}  // namespace Corvane::Dialogs
