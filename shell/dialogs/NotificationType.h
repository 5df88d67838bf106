#pragma once
// The two looks of a toast: a plain message, or a message with an icon.
#include "engine/EnumNames.h"

namespace Corvane::Dialogs {

KILN_ENUM(NotificationType, int, Simple = 0, WithIcon = 1)

}  // namespace Corvane::Dialogs
