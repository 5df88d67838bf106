/*
 * Names the badge kinds by which counts are addressed to views.
 */
#pragma once
#include "engine/EnumNames.h"

namespace Corvane::GameNotifications {

KILN_ENUM(GameNotificationType, int, Social = 0, DailyLevel = 1)

}  // namespace Corvane::GameNotifications
