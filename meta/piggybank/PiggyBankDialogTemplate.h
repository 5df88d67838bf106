#pragma once
// The piggy-bank dialog's layout: the piggy with its coins, the fill bar with the
// minimum marker, the message, the time left and the open buttons.
#include "engine/GameObject.h"

namespace Corvane::Dialogs {

class PiggyBankDialogTemplate {
 public:
  static void Build(kiln::GameObject& root);
};

}  // namespace Corvane::Dialogs
