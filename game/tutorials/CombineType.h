#pragma once
// The parts a tutorial overlay is built of; also the pool key of each part's views.
#include "engine/EnumNames.h"

namespace Corvane::Tutorials {

KILN_ENUM(CombineType, int, TutorialView = -1, Background = 0, HandClick = 1, HandPointer = 2, Message = 3,
          BlockScreen = 4)

}  // namespace Corvane::Tutorials
