/*
 * Checks a UX switch against the player's progress at each call, keeping no result.
 */
#include "data/settings/ux/UxParameter.h"

#include "data/PlayerGameProgress.h"

namespace Corvane::Models::Data::Settings::UX {

bool UxParameter::DisableLevelIsReached() const {
  // With a limit of 5, unlocked level 4 stays on and 5 turns off.
  return Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() + 1 > DisableAfterLevel;
}

bool UxParameter::IsEnabled() const {
  if (!Enabled) return false;
  if (DisableAfterLevel == 0) return true;
  return !DisableLevelIsReached();
}

}  // namespace Corvane::Models::Data::Settings::UX
