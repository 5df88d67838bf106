#pragma once
// The icons a toast with icon can show.
#include "engine/EnumNames.h"

namespace Corvane::Dialogs {

KILN_ENUM(NotificationIconType, int, QuestCompleted = 0)

}  // namespace Corvane::Dialogs
