/*
 * Chains dialogs one after another. ScheduleOnClose files an action under a dialog type, the
 * manager's close event starts that type's queue, and each dialog opened from it resumes the same
 * queue through its own OnClose. Scheduling alone opens nothing.
 */
#include "shell/dialogs/DialogOrganizer.h"

#include <algorithm>

#include "engine/Object.h"
#include "shell/dialogs/DialogsManager.h"

namespace Corvane::Dialogs {

const std::vector<DialogOrganizer::PriorityType>& DialogOrganizer::DialogsToOpenData::PriorityCheckList() {
  static const std::vector<PriorityType> list = [] {
    // Add a new PriorityType here too: actions queued under a priority missing from this list are
    // never taken out.
    std::vector<PriorityType> all{PriorityType::StandardDialog, PriorityType::PlacementDialog,
                                  PriorityType::RejectionConfirmationDialog};
    // Descending by value: RejectionConfirmationDialog (100), PlacementDialog (10), StandardDialog
    // (0).
    std::sort(all.begin(), all.end(), [](PriorityType a, PriorityType b) {
      return static_cast<int>(a) > static_cast<int>(b);
    });
    return all;
  }();
  return list;
}

void DialogOrganizer::DialogsToOpenData::Add(DialogType closingDialogKey, DialogOpenAction nextDialogOpenFunc,
                                             PriorityType priority) {
  queues_[closingDialogKey][priority].push_back(std::move(nextDialogOpenFunc));
}

bool DialogOrganizer::DialogsToOpenData::HaveDialogToOpen(DialogType closingDialogKey,
                                                          DialogOpenAction& actionForOpenDialog) {
  auto entry = queues_.find(closingDialogKey);
  if (entry == queues_.end()) return false;
  for (PriorityType priority : PriorityCheckList()) {
    auto queue = entry->second.find(priority);
    // A drained queue stays in the map, so being found does not mean it holds an action.
    if (queue == entry->second.end() || queue->second.empty()) continue;
    actionForOpenDialog = std::move(queue->second.front());
    queue->second.pop_front();
    return true;
  }
  return false;
}

void DialogOrganizer::Initialize() {
  dialogClosed_ = DialogsManager::Instance()->OnDialogClose.Add([this](BaseDialogController* d) { OnDialogClose(d); });
}

void DialogOrganizer::ScheduleOnClose(BaseDialogController* closingDialog, PriorityType priority,
                                      DialogOpenAction actionForDialogOpen) {
  if (!closingDialog) return;
  dialogsToOpenOnClose_.Add(closingDialog->GetDialogType(), std::move(actionForDialogOpen), priority);
}

void DialogOrganizer::OnDialogClose(BaseDialogController* closedDialog) {
  if (closedDialog) CheckForDialogsToOpenOnClose(closedDialog->GetDialogType());
}

void DialogOrganizer::CheckForDialogsToOpenOnClose(DialogType closingDialogKey) {
  // Actions that open nothing are passed over in this same loop.
  for (;;) {
    DialogOpenAction action;
    if (!dialogsToOpenOnClose_.HaveDialogToOpen(closingDialogKey, action)) return;
    // The action has already left its queue, so it may schedule more under the same key. An empty
    // action counts as opening nothing.
    BaseDialogController* opened = action ? action() : nullptr;
    if (!opened) continue;
    // Resumes with the original key, not the opened dialog's type, so the rest of the queue is
    // reached.
    opened->KeepUntilReleased(opened->OnClose.Add([closingDialogKey](BaseDialogController*) {
      // The organizer may be gone by then, so the callback holds no pointer to it.
      if (!DialogOrganizer::IsNull()) DialogOrganizer::Instance().CheckForDialogsToOpenOnClose(closingDialogKey);
    }));
    return;
  }
}

}  // namespace Corvane::Dialogs
