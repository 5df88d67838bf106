#pragma once
// A tutorial's stored done flag: the int preference "TutorialSetting:{type}", 1 (or
// absent) while it is still to be shown, 0 once done. Writes are not flushed.
//
// Least form until the tutorial framework arrives: the flag's statics only; the
// scene component that shows a tutorial comes with it.
#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "game/tutorials/TutorialType.h"

namespace Corvane::Tutorials {

class TutorialSetting {
 public:
  static bool IsActive(TutorialType type) {
    return kiln::PlayerPrefs::GetInt(Corvane::Models::Data::PlayerPrefsKeys::TutorialActivity(type), 1) != 0;
  }
  static void SetActivity(TutorialType type, bool active) {
    kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::TutorialActivity(type), active ? 1 : 0);
  }
};

}  // namespace Corvane::Tutorials
