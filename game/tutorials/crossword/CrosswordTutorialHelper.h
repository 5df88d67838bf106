#pragma once
// What the board's tutorials ask of the board: the cells of a word, the hand's place
// beside a cell or along a word, and the upper-case text a message shows.
#include <string>
#include <vector>

#include "data/WordInfo.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
class CrosswordCharacterController;
}  // namespace Corvane::Screens::Game::Crossword

namespace Corvane::Tutorials {

class CrosswordTutorialHelper {
 public:
  using Board = Corvane::Screens::Game::Crossword::CrosswordController;
  using Cell = Corvane::Screens::Game::Crossword::CrosswordCharacterController;
  using WordInfo = Corvane::Models::Data::WordInfo;

  static std::vector<Cell*> WordCells(const Board& board, const WordInfo& word);
  static TutorialSetting::PointInfo PointAtCell(Cell& cell);
  static TutorialSetting::PointInfo PointAtWord(const Board& board, const WordInfo& word, float fraction);
  static std::string Upper(const std::string& text);
};

}  // namespace Corvane::Tutorials
