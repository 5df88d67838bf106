/*
 * Turns the daily-level crossword record into JSON text through the engine's field-based utility.
 */
#include "game/crossword/DailyLevelCrosswordStateData.h"

namespace Corvane::Screens::Game::Crossword {

std::string DailyLevelCrosswordStateData::ToJson() const { return kiln::JsonUtility::ToJson(*this); }

}  // namespace Corvane::Screens::Game::Crossword
