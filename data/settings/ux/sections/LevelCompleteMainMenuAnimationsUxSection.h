#pragma once
// UX switches of the main menu's level-complete animations.
#include "data/settings/ux/UxParameter.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::UX::Sections {

struct LevelCompleteMainMenuAnimationsUxSection {
  // Lock the screen's input while the animations play.
  UxParameter LockScreen;
};
KILN_FIELDS(LevelCompleteMainMenuAnimationsUxSection, LockScreen)

}  // namespace Corvane::Models::Data::Settings::UX::Sections
