#pragma once
// The firefly hint as the level start asks about it.
//
// Least form until the hint kinds arrive: only the remembered empty-firefly
// reminder; the hint itself runs through HintControllerFactory.
#include "data/PlayerPrefsKeys.h"
#include "foundation/PlayerPrefsExtensions.h"

namespace Corvane::Screens::Game::Hints {

class FireflyHintController {
 public:
  // Set once the reminder that no firefly is left has been shown.
  static bool ZeroValueShowed() {
    return Corvane::Utils::PlayerPrefsExtensions::GetBool(Corvane::Models::Data::PlayerPrefsKeys::FireflyZeroValueShowed,
                                                          false);
  }
  static void ZeroValueShowed(bool value) {
    Corvane::Utils::PlayerPrefsExtensions::SetBool(Corvane::Models::Data::PlayerPrefsKeys::FireflyZeroValueShowed, value);
  }
};

}  // namespace Corvane::Screens::Game::Hints
