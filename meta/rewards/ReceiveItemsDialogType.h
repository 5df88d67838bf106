#pragma once
// Which reward a receive-items dialog hands out.
#include "engine/EnumNames.h"

namespace Corvane::Dialogs {

KILN_ENUM(ReceiveItemsDialogType, int, StarsBox = 0, DailyLevelChest = 1, Firefly = 2, DailyBonusChest = 3,
          Prediction = 4)

}  // namespace Corvane::Dialogs
