#pragma once
// Queues actions that open a dialog under the type of the dialog whose closing they
// wait for. When a dialog of that type closes, the queued actions run one at a time,
// highest priority first (first in, first out within a priority), each waiting for
// the dialog the previous one opened to close; an action that opens nothing is
// skipped at once. The queues live in memory only.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "foundation/Singleton.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Dialogs {

class DialogOrganizer : public Corvane::Utils::Singletons::Singleton<DialogOrganizer> {
 public:
  // Tries to open a dialog; returns it, or null when it opened none.
  using DialogOpenAction = std::function<BaseDialogController*()>;
  enum class PriorityType { StandardDialog = 0, PlacementDialog = 10, RejectionConfirmationDialog = 100 };

  class DialogsToOpenData {
   public:
    // Every PriorityType member, highest value first.
    static const std::vector<PriorityType>& PriorityCheckList();

    void Add(DialogType closingDialogKey, DialogOpenAction nextDialogOpenFunc, PriorityType priority);
    // Takes the first action of the highest non-empty priority queue of the key.
    bool HaveDialogToOpen(DialogType closingDialogKey, DialogOpenAction& actionForOpenDialog);

   private:
    std::map<DialogType, std::map<PriorityType, std::deque<DialogOpenAction>>> queues_;
  };

  void ScheduleOnClose(BaseDialogController* closingDialog, PriorityType priority,
                       DialogOpenAction actionForDialogOpen);

 protected:
  void Initialize() override;

 private:
  friend class Corvane::Utils::Singletons::Singleton<DialogOrganizer>;
  DialogOrganizer() = default;

  void OnDialogClose(BaseDialogController* closedDialog);
  void CheckForDialogsToOpenOnClose(DialogType closingDialogKey);

  DialogsToOpenData dialogsToOpenOnClose_;
  kiln::Subscription dialogClosed_;
};

}  // namespace Corvane::Dialogs
