#pragma once
// Which controller class answers each DialogType: the class whose GetDialogType
// returns it. Templates are built through this table, so a type always gets its own
// class.
#include "engine/GameObject.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Dialogs {

class DialogCatalogue {
 public:
  // Adds the controller of the type to a template root; null for None and
  // GameBoostInfo, which have no dialog.
  static BaseDialogController* AddController(kiln::GameObject& root, DialogType type);
};

}  // namespace Corvane::Dialogs
