#pragma once
// What the game screen was last asked to open.
#include "data/LevelInfo.h"

namespace Corvane::Screens {

class GameScreenHelper {
 public:
  // The level type the game screen was last requested for; the screen router sets it
  // when it opens the game screen. Simple until then.
  static inline Corvane::Models::Data::LevelInfo::LevelType SelectedLevelType =
      Corvane::Models::Data::LevelInfo::LevelType::Simple;
};

}  // namespace Corvane::Screens
