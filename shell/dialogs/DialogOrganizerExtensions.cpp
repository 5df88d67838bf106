/*
 * Forwards both overloads to the DialogOrganizer singleton. The short form fills in
 * StandardDialog, the lowest priority, and calls the full one, which moves the action into
 * ScheduleOnClose. A null closing dialog is ignored there, and its action is dropped.
 */
#include "shell/dialogs/DialogOrganizerExtensions.h"

namespace Corvane::Dialogs {

void DialogOrganizerExtensions::ScheduleDialogOpenOnClose(BaseDialogController* closingDialog,
                                                          DialogOrganizer::PriorityType priority,
                                                          DialogOrganizer::DialogOpenAction actionForOpenDialog) {
  DialogOrganizer::Instance().ScheduleOnClose(closingDialog, priority, std::move(actionForOpenDialog));
}

void DialogOrganizerExtensions::ScheduleDialogOpenOnClose(BaseDialogController* closingDialog,
                                                          DialogOrganizer::DialogOpenAction actionForOpenDialog) {
  ScheduleDialogOpenOnClose(closingDialog, DialogOrganizer::PriorityType::StandardDialog,
                            std::move(actionForOpenDialog));
}

}  // namespace Corvane::Dialogs
