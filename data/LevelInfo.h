#pragma once
// One crossword level. Here only its kind: the member name of LevelType is part of
// every per-level-type preference key, so the kinds are fixed in number and name.
#include "engine/EnumNames.h"

namespace Corvane::Models::Data {

class LevelInfo {
 public:
  enum class LevelType : int { Simple = 0, SeparatedWord = 1, DailyLevel = 2, None = 3 };
};

KILN_ENUM_TABLE(LevelInfo::LevelType, Simple = 0, SeparatedWord = 1, DailyLevel = 2, None = 3)

}  // namespace Corvane::Models::Data
