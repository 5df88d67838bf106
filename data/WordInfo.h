#pragma once
// One word of a crossword level: its text, first cell, direction and what the board
// has opened of it. The board, the hints, the mechanics and the tutorials change it
// in place while the level is played; it belongs to its LevelInfo.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "data/HintPositionSet.h"
#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "foundation/Direction.h"
#include "foundation/IntVector2.h"

namespace kiln {
class RectTransform;
}

namespace Corvane::Models::Data {

class WordInfo {
 public:
  enum class WordOrientation : int { Horizontal = 0, Vertical = 1 };

  // Vertical world coordinate that splits the screen for cell pointers: above it a
  // pointer hangs below the cell, below it above the cell.
  static constexpr float kOffsetYCenter = 2.0f;

  // Reads one word object of a level pack ("w", "p", "h", "isCoinWord"). Absent
  // members read as empty, 0 or false; a member of the wrong kind ("p" not an array
  // of two integers, "w" not a text, a flag not a bool) throws std::runtime_error,
  // because such a level cannot be played as written.
  explicit WordInfo(const kiln::Json& wordObject);

  const Quorvex::Utils::IntVector2& Position() const { return position_; }
  // Trimmed and lower case.
  const std::string& Word() const { return word_; }
  WordOrientation Orientation() const { return orientation_; }
  // The word's letters in order, one UTF-8 character each.
  const std::vector<std::string>& Letters() const { return letters_; }
  int Length() const { return static_cast<int>(letters_.size()); }

  // Letter indexes (0-based) already open on the board, in the order they opened.
  HintPositionSet HintPositions;
  bool IsGuessed = false;
  bool IsCoinWord = false;

  // Cell of letter i: a Horizontal word runs along the second coordinate (x, y + i),
  // a Vertical one along the first (x + i, y).
  Quorvex::Utils::IntVector2 CharacterPosition(int i) const;
  bool IsHintAvailable() const;
  // -1 when guessed, fully open or empty; else the smallest index not open.
  int GetFirstUnguessedCharacterIndex() const;
  // Empty when guessed, fully open or empty; else every index not open, ascending.
  std::vector<int> GetUnguessedCharacterIndexes() const;
  // Letters minus open positions, whether guessed or not.
  int GetUnguessedCharacterCount() const;
  void UpdateWord(const HintPositionSet& hintPositions) { HintPositions = hintPositions; }

  struct PointInfo {
    kiln::Vector3 pointPosition;
    kiln::Vector3 lookAtPosition;
    Corvane::Utils::KilnData::Direction direction = Corvane::Utils::KilnData::Direction::None;
  };
  // A pointer beside one board cell, toward the screen's centre: moved half the
  // cell's world width sideways and half its world height up or down.
  static PointInfo GetPointInfoForCharacterCell(const kiln::RectTransform& cellTransform);
  // A pointer along a word given its cells in letter order (the board hands them
  // over): starting at the fraction pointPositionInWord (clamped to 0..1) from the
  // first cell to the last, moved off the word by half a cell in the chosen
  // direction; None priorities choose toward the screen's centre. Throws
  // std::out_of_range for an orientation out of range and std::invalid_argument for
  // an empty cell list.
  static PointInfo GetPointInfoForWord(const std::vector<const kiln::RectTransform*>& wordCells,
                                       WordOrientation orientation, float pointPositionInWord,
                                       Corvane::Utils::KilnData::Direction verticalPriority,
                                       Corvane::Utils::KilnData::Direction horizontalPriority);

  // Equal words are equal texts (ordinal).
  bool operator==(const WordInfo& other) const { return word_ == other.word_; }

 private:
  Quorvex::Utils::IntVector2 position_;
  std::string word_;
  std::vector<std::string> letters_;
  WordOrientation orientation_ = WordOrientation::Vertical;
};

KILN_ENUM_TABLE(WordInfo::WordOrientation, Horizontal = 0, Vertical = 1)

}  // namespace Corvane::Models::Data

template <>
struct std::hash<Corvane::Models::Data::WordInfo> {
  size_t operator()(const Corvane::Models::Data::WordInfo& w) const noexcept { return std::hash<std::string>{}(w.Word()); }
};
