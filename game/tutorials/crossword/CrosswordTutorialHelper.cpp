/*
 * Translates between the board's words and cells and the form tutorials need, leaving the geometry
 * to WordInfo.
 */
#include "game/tutorials/crossword/CrosswordTutorialHelper.h"

#include "engine/Text.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Tutorials {

// Keeps the board's order but drops null cells, so the result can be shorter than the word and an
// index in it need not be a letter's position.
std::vector<CrosswordTutorialHelper::Cell*> CrosswordTutorialHelper::WordCells(const Board& board, const WordInfo& word) {
  std::vector<Cell*> cells;
  for (const auto& cell : board.GetWordCharacterControllers(word))
    if (cell) cells.push_back(cell.Get());
  return cells;
}

TutorialSetting::PointInfo CrosswordTutorialHelper::PointAtCell(Cell& cell) {
  const auto info = WordInfo::GetPointInfoForCharacterCell(cell.GetRectTransform());
  return {info.pointPosition, info.lookAtPosition};
}

TutorialSetting::PointInfo CrosswordTutorialHelper::PointAtWord(const Board& board, const WordInfo& word, float fraction) {
  std::vector<const kiln::RectTransform*> rects;
  for (Cell* cell : WordCells(board, word)) rects.push_back(&cell->GetRectTransform());
  // A word with no live cells has no rects to measure, so a default point is returned instead of
  // calling WordInfo with an empty list.
  if (rects.empty()) return {};
  using Corvane::Utils::KilnData::Direction;
  const auto info = WordInfo::GetPointInfoForWord(rects, word.Orientation(), fraction, Direction::None, Direction::None);
  return {info.pointPosition, info.lookAtPosition};
}

std::string CrosswordTutorialHelper::Upper(const std::string& text) { return kiln::Text::ToUpper(text); }

}  // namespace Corvane::Tutorials
