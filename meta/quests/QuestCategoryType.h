#pragma once
// The groups of quest kinds the selection cycles through. None and DebugNone are
// never in a cycle; DebugNone only lifts the last-category exclusion.
#include "engine/EnumNames.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

KILN_ENUM(QuestCategoryType, int, None = 0, DebugNone = 1, Letters = 2, Words = 3, ExtraWords = 4)

}  // namespace Corvane::Models::Data::Settings::Events::Quests
