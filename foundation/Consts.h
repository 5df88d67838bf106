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
  static constexpr int kMaxTryWrongWordCount = 1;
  static constexpr int kMaxTryWrongWordLengthCount = 2;
  static constexpr int kHintsTutorialMaxTryWrongWordCount = 3;
  // Shorter words are never extra words.
  static constexpr int kMinExtraWordLength = 3;
  static constexpr char kSeparator = ',';

  static const std::array<Quorvex::Utils::IntVector2, 8>& DirectionSteps();

  // The dictionary version per language code; a language whose stored version
  // differs has its current levels reset at start-up.
  static const std::map<std::string, int>& DictionariesVersion();
};

}  // namespace Corvane::Utils
