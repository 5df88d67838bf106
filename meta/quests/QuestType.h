#pragma once
// The kinds of quest task. Member names are stored (task records, debug switches).
#include "engine/EnumNames.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

KILN_ENUM(QuestType, int, None = 0, OpenXLetters = 1, OpenXWords = 2, OpenXWordsWithXLetters = 3,
          OpenXExtraWords = 4, OpenStartOrEndXLetters = 5)

}  // namespace Corvane::Models::Data::Settings::Events::Quests
