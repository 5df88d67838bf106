#pragma once
// Reads one level object of a pack (an element of its "levels" array, or a stored
// level text) into the LevelInfo model: its id, tutorial flags, grid, words and the
// wheel's letters.
#include <string>

#include "engine/Json.h"

namespace Corvane::Models::Data {

class LevelInfo;

class LevelParser {
 public:
  // Fills the level from an object, replacing what it held; throws when the object
  // cannot be read (the level keeps what was filled before the fault).
  static void Parse(LevelInfo& level, const kiln::Json& levelObject, const std::string& levelSource);
  // Elements of the object's "crossword" "list"; 0 when that cannot be read.
  static int GetWordCount(const kiln::Json& levelObject);
};

}  // namespace Corvane::Models::Data
