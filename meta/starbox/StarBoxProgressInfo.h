#pragma once
// One step of the star box: from which level id it applies and how many stars open
// the box.
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Events::StarBox {

struct StarBoxProgressInfo {
  int LevelId = 0;
  int StarsCount = 0;
};
KILN_FIELDS(StarBoxProgressInfo, LevelId, StarsCount)

}  // namespace Corvane::Models::Data::Settings::Events::StarBox
