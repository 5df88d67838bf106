/*
 * Builds a crossword word from its level JSON, answers which of its letters are still closed, and
 * places pointers beside its cells. The constructor fixes text, cell, direction and letters once;
 * the letter queries then combine that fixed length with IsGuessed and HintPositions, which other
 * code changes during play. The two pointer functions are static and work only from the transforms
 * and options passed in.
 */
#include "data/WordInfo.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Text.h"
#include "engine/ui/RectTransform.h"
#include "foundation/VectorHelper.h"

namespace Corvane::Models::Data {

namespace {

using Corvane::Utils::KilnData::Direction;

[[noreturn]] void WrongKind(const char* member, const char* expected) {
  throw std::runtime_error(std::string("word member \"") + member + "\" is not " + expected);
}

// An index past the array's end gives 0, so [3] is read as the cell (3, 0).
int ReadCoordinate(const kiln::Json& p, size_t index) {
  if (index >= p.size()) return 0;
  const auto& v = p[index];
  if (!v.is_number_integer()) WrongKind("p", "an array of integers");
  auto n = v.get<long long>();
  // Checked while still a long long, so the cast to int below cannot cut the value.
  if (n < -1000000 || n > 1000000) WrongKind("p", "an array of grid coordinates");
  return static_cast<int>(n);
}

bool ReadFlag(const kiln::Json& object, const char* member) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return false;
  if (!it->is_boolean()) WrongKind(member, "a bool");
  return it->get<bool>();
}

}  // namespace

WordInfo::WordInfo(const kiln::Json& wordObject) {
  if (!wordObject.is_object()) throw std::runtime_error("a word of the level is not an object");
  if (auto it = wordObject.find("w"); it != wordObject.end() && !it->is_null()) {
    if (!it->is_string()) WrongKind("w", "a text");
    word_ = kiln::Text::ToLower(kiln::Text::Trim(it->get_ref<const std::string&>()));
  }
  if (auto it = wordObject.find("p"); it != wordObject.end() && !it->is_null()) {
    if (!it->is_array()) WrongKind("p", "an array");
    position_ = {ReadCoordinate(*it, 0), ReadCoordinate(*it, 1)};
  }
  // A word without "h" is Vertical.
  orientation_ = ReadFlag(wordObject, "h") ? WordOrientation::Horizontal : WordOrientation::Vertical;
  IsCoinWord = ReadFlag(wordObject, "isCoinWord");
  // Split from the trimmed, lower-case text, so Length() and the hint indexes count its
  // characters, not bytes.
  letters_ = kiln::Text::Characters(word_);
}

// The index is not checked against Length(). From (2, 5), letter 3 is at (2, 8) when Horizontal
// and (5, 5) when Vertical.
Quorvex::Utils::IntVector2 WordInfo::CharacterPosition(int i) const {
  if (orientation_ == WordOrientation::Horizontal) return {position_.x, position_.y + i};
  return {position_.x + i, position_.y};
}

// Compares counts only, so it relies on HintPositions holding distinct indexes below Length().
bool WordInfo::IsHintAvailable() const { return !IsGuessed && static_cast<int>(HintPositions.size()) < Length(); }

// Goes by letter order, not opening order: with 0 and 2 open of five letters the result is 1.
int WordInfo::GetFirstUnguessedCharacterIndex() const {
  if (IsGuessed || Length() == 0) return -1;
  for (int i = 0; i < Length(); ++i)
    if (!HintPositions.contains(i)) return i;
  return -1;
}

std::vector<int> WordInfo::GetUnguessedCharacterIndexes() const {
  std::vector<int> indexes;
  if (IsGuessed) return indexes;
  for (int i = 0; i < Length(); ++i)
    if (!HintPositions.contains(i)) indexes.push_back(i);
  return indexes;
}

int WordInfo::GetUnguessedCharacterCount() const { return Length() - static_cast<int>(HintPositions.size()); }

WordInfo::PointInfo WordInfo::GetPointInfoForCharacterCell(const kiln::RectTransform& cellTransform) {
  kiln::Vector3 p = cellTransform.Position();
  kiln::Vector3 scale = cellTransform.LossyScale();
  kiln::Rect rect = cellTransform.GetRect();
  float w = rect.width * scale.x;
  float hgt = rect.height * scale.y;
  kiln::Vector3 pointer = p;
  // A cell at x = 3 that is 1 wide gets its pointer at 2.5, one at x = -3 at -2.5.
  pointer.x += p.x > 0 ? -w / 2 : w / 2;
  pointer.y += p.y > kOffsetYCenter ? -hgt / 2 : hgt / 2;
  return {pointer, p, Direction::None};
}

WordInfo::PointInfo WordInfo::GetPointInfoForWord(const std::vector<const kiln::RectTransform*>& wordCells,
                                                  WordOrientation orientation, float pointPositionInWord,
                                                  Direction verticalPriority, Direction horizontalPriority) {
  // Only the end cells are read, so only they must be non-null.
  if (wordCells.empty() || !wordCells.front() || !wordCells.back())
    throw std::invalid_argument("a word pointer needs the word's cells");
  const kiln::RectTransform& first = *wordCells.front();
  kiln::Vector3 f = first.Position();
  kiln::Vector3 l = wordCells.back()->Position();
  float t = std::clamp(pointPositionInWord, 0.0f, 1.0f);
  PointInfo info;
  info.pointPosition = f + (l - f) * t;
  // The look-at point stays midway whatever the fraction: with end cells at x = 0 and 4 and a
  // fraction of 0.25, the pointer starts at 1 and looks at 2.
  info.lookAtPosition = f + (l - f) * 0.5f;
  kiln::Vector3 scale = first.LossyScale();
  kiln::Rect rect = first.GetRect();
  float half = 0;
  switch (orientation) {
    case WordOrientation::Vertical:
      // A given priority wins unchecked; otherwise the first cell alone decides the side.
      info.direction = horizontalPriority != Direction::None ? horizontalPriority
                                                              : (f.x > 0 ? Direction::Left : Direction::Right);
      half = rect.width * scale.x / 2;
      break;
    case WordOrientation::Horizontal:
      info.direction = verticalPriority != Direction::None ? verticalPriority
                                                            : (f.y > 0 ? Direction::Down : Direction::Up);
      half = rect.height * scale.y / 2;
      break;
    default:
      throw std::out_of_range("word orientation out of range");
  }
  // Done last so that only the pointer leaves the word's line; half comes from the first cell's
  // size.
  info.pointPosition += Corvane::Utils::KilnData::VectorHelper::GetVector3(info.direction) * half;
  return info;
}

}  // namespace Corvane::Models::Data
