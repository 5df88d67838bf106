#pragma once
// Where the quest activation button sits on the board: on top of a letter cell with
// free cells above it (two, else one), searched from a random row and column onwards
// cyclically; row 0 of the start column when none has room. An empty grid has no
// place at all.
#include <functional>
#include <optional>

#include "foundation/IntVector2.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
}

namespace Corvane::Screens::Game {

class QuestButtonPlacement {
 public:
  // (row, column) of the cell; nullopt for a grid without rows or columns.
  static std::optional<Quorvex::Utils::IntVector2> FindCell(int rows, int columns,
                                                             const std::function<bool(int, int)>& isLetter,
                                                             int startRow, int startColumn);
  // The same on the board with the start drawn by the engine's random range.
  static std::optional<Quorvex::Utils::IntVector2> FindCell(const Crossword::CrosswordController& board);
};

}  // namespace Corvane::Screens::Game
