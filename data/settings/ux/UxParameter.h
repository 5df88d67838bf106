#pragma once
// A UX switch that may turn itself off from some level on.
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::UX {

struct UxParameter {
  bool Enabled = false;
  // The switch is off once the unlocked level + 1 exceeds this; 0: never off.
  int DisableAfterLevel = 0;

  // Enabled, and the disable level (if any) not yet reached.
  bool IsEnabled() const;
  // The unlocked level + 1 exceeds DisableAfterLevel.
  bool DisableLevelIsReached() const;
};
KILN_FIELDS(UxParameter, Enabled, DisableAfterLevel)

}  // namespace Corvane::Models::Data::Settings::UX
