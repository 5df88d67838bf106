#pragma once
// The game's fixed numbers.
#include <array>
#include <map>
#include <string>

#include "foundation/IntVector2.h"

namespace Corvane::Utils {

class Consts {
 public:
  // The same wrong word tried more than this many times in a row shows the
  // "no such word" toast.
  static constexpr int MaxTryWrongWordCount = 1;
  static constexpr int MaxTryWrongWordLengthCount = 2;
  static constexpr int HintsTutorialMaxTryWrongWordCount = 3;
  // Shorter words are never extra words.
  static constexpr int MinExtraWordLength = 3;
  static constexpr char Separator = ',';

  static const std::array<Quorvex::Utils::IntVector2, 8>& DirectionSteps();

  // The dictionary version per language code; a language whose stored version
  // differs has its current levels reset at start-up.
  static const std::map<std::string, int>& DictionariesVersion();
};

}  // namespace Corvane::Utils
