#pragma once
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Corvane::Utils {

class StringExtensions {
 public:
  // A camel-case name as separated lower-case words: a separator goes before
  // each upper-case letter that follows a lower-case one, or before every
  // upper-case letter but the first when separateAllUpChars is set.
  // ("CoinMidas", "_") -> "coin_midas"; "AB" -> "ab", or "a_b" with the flag.
  // Characters are counted in UTF-16 units, so any script works.
  static std::string ToLower(std::string_view text, std::string_view wordSeparator, bool separateAllUpChars);

  // "#RRGGBB" or "RRGGBBAA" ("#" optional; six digits get alpha FF) as a
  // colour. Text that is not hexadecimal throws std::invalid_argument; more
  // than eight digits throw std::out_of_range.
  static kiln::Color ToColor(std::string_view text);
  // The same colour as four bytes.
  static kiln::Color32 ToColor32(std::string_view text);
};

}  // namespace Corvane::Utils
