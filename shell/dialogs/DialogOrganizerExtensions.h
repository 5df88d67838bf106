#pragma once
// How a feature queues a dialog to open once the given dialog (or any other of its
// type) closes.
#include "shell/dialogs/DialogOrganizer.h"

namespace Corvane::Dialogs {

class DialogOrganizerExtensions {
 public:
  static void ScheduleDialogOpenOnClose(BaseDialogController* closingDialog, DialogOrganizer::PriorityType priority,
                                        DialogOrganizer::DialogOpenAction actionForOpenDialog);
  // With StandardDialog.
  static void ScheduleDialogOpenOnClose(BaseDialogController* closingDialog,
                                        DialogOrganizer::DialogOpenAction actionForOpenDialog);
};

}  // namespace Corvane::Dialogs
