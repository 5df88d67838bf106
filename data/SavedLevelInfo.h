#pragma once
// The exact level text a level type last served in one language, so that a level in
// progress stays the same when a new pack arrives meanwhile. Stored with the engine's
// field-based JSON utility under PlayerPrefsKeys::SavedLevelInfo(type, code).
#include <string>

#include "engine/Json.h"

namespace Corvane::Models::Data {

struct SavedLevelInfo {
  // The level number the text was served for; -1 after a reset.
  int LevelId = -1;
  // The served level object as compact JSON text; empty after a reset.
  std::string LevelInfo;
  // "default" for the built-in pack, else the archive URL of the downloaded pack.
  std::string LevelSource;
};

KILN_FIELDS(SavedLevelInfo, LevelId, LevelInfo, LevelSource)

}  // namespace Corvane::Models::Data
