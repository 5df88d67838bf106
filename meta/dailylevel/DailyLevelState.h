#pragma once
// What the daily-level panel's play button offers.
#include "engine/EnumNames.h"

namespace Corvane::Modules::DailyLevel {

// LevelComplete: the level of the day is done and a countdown runs; Reward: a potion
// reward waits to be collected (never stored: its coins and keys are already granted).
KILN_ENUM(DailyLevelState, int, LevelAvailable = 0, LevelComplete = 1, Reward = 2)

}  // namespace Corvane::Modules::DailyLevel
