#pragma once
// The kinds of main-menu events the game queues after a level.
#include "engine/EnumNames.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

KILN_ENUM(GameEvent, int, StarBox = 0, PiggyBank = 1, LevelComplete = 2, RateUs = 3, Chapter = 4,
          QuestCompleted = 5, QuestProgress = 6, Sale = 7)

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
