/*
 * Scans the grid cyclically from a given start for a letter with room above it, first demanding
 * two free cells and then settling for one. The board overload supplies the letter test and a
 * random start, then leaves the search to the other overload.
 */
#include "game/processors/QuestButtonPlacement.h"

#include "engine/Random.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Screens::Game {

std::optional<Quorvex::Utils::IntVector2> QuestButtonPlacement::FindCell(int rows, int columns,
                                                                         const std::function<bool(int, int)>& isLetter,
                                                                         int startRow, int startColumn) {
  // Without rows or columns there is no cell to take, nor a modulo to search by.
  if (rows <= 0 || columns <= 0) return std::nullopt;
  for (int clearance : {2, 1})
    for (int i = 0; i < rows; ++i) {
      // With 5 rows and a start at 3 the order is 3, 4, 0, 1, 2.
      const int r = (startRow + i) % rows;
      // Keeps r - k below from going negative: clearance 2 needs at least row 2.
      if (r < clearance) continue;
      for (int j = 0; j < columns; ++j) {
        const int c = (startColumn + j) % columns;
        if (!isLetter(r, c)) continue;
        bool free = true;
        for (int k = 1; k <= clearance && free; ++k) free = !isLetter(r - k, c);
        if (free) return Quorvex::Utils::IntVector2(r, c);
      }
    }
  // This fallback is not tested for a letter, so the cell may be empty.
  return Quorvex::Utils::IntVector2(0, startColumn % columns);
}

std::optional<Quorvex::Utils::IntVector2> QuestButtonPlacement::FindCell(const Crossword::CrosswordController& board) {
  const auto& cells = board.Cells();
  const int rows = static_cast<int>(cells.size());
  const int columns = rows > 0 ? static_cast<int>(cells.front().size()) : 0;
  if (rows == 0 || columns == 0) return std::nullopt;
  // The column count comes from the first row; the bounds test makes the missing cells of a
  // shorter row count as free.
  auto isLetter = [&cells](int r, int c) {
    if (r < 0 || c < 0 || r >= static_cast<int>(cells.size()) || c >= static_cast<int>(cells[r].size())) return false;
    const auto* cell = cells[r][c].Get();
    return cell && !cell->IsEmpty();
  };
  auto& stream = kiln::Random::Stream("QuestButton");
  const int r0 = kiln::Random::Range(stream, 0, rows);
  const int c0 = kiln::Random::Range(stream, 0, columns);
  return FindCell(rows, columns, isLetter, r0, c0);
}

}  // namespace Corvane::Screens::Game
