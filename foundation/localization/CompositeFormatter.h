#pragma once
// Composite formatting as the game's texts are written for it: format items
// "{index[,alignment][:format]}", "{{" and "}}" for literal braces. Numbers are
// written culture-invariant ("1,234.5"), whatever the C locale.
//
// Number formats:
//   standard  "D[n]" (integers only), "F[n]", "N[n]" (grouped), "G" (plain);
//             the precision defaults to 2 for F and N, and may be at most 1000.
//             Doubles are rounded from their exact value, ties to the even digit
//             (1234.5 -> "1,234" with N0).
//   custom    '0' and '#' digit places, '.', ',' (grouping between digit places,
//             scaling by 1000 right before the point or the end), '%', "‰",
//             quoted literals, '\' escapes, and ';' sections (positive;negative;zero).
//             Doubles are taken at 15 significant digits, floats at 7, then rounded
//             half away from zero.
// Texts, bools and nothing ignore the format. Anything malformed, an index past
// the arguments, and the formats not listed (such as exponents or currency)
// throw FormatError.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/localization/FormatArg.h"

namespace Extensions::Localization {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CompositeFormatter {
 public:
  static std::string Format(std::string_view format, std::span<const FormatArg> args);
  // Appends instead of returning, so callers can reuse one buffer.
  static void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);

  // The argument as its plain text: integers in decimal, doubles as the shortest
  // text that reads back the same ("0.1", "1E+16"), bools "True" / "False",
  // nothing as the empty text.
  static std::string ToText(const FormatArg& arg);
  // The argument written with one format ("N0", "00", ...); empty means plain text.
  static std::string FormatValue(const FormatArg& arg, std::string_view format);
};

}  // namespace Extensions::Localization
