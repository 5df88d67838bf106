#pragma once
// The roulette dialog's template: the character's wheel of prize sectors with the
// pointer at the top, the spin and buy buttons and the spin and sale labels.
#include "engine/GameObject.h"

namespace Corvane::Dialogs::ZavaruZuvud {

class ZavaruZuvudDialogTemplate {
 public:
  static void Build(kiln::GameObject& root);
};

}  // namespace Corvane::Dialogs::ZavaruZuvud
