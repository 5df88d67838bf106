/*
 * Turns the text of an enum's member list into name and value entries, in declaration order.
 */
#include "engine/EnumNames.h"

#include <stdexcept>

namespace kiln::detail {
namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}
}  // namespace

std::vector<EnumEntry> ParseEnumMembers(std::string_view text) {
  std::vector<EnumEntry> out;
  long long next = 0;
  while (!text.empty()) {
    auto comma = text.find(',');
    std::string_view piece = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    // Skips the empty piece after a trailing comma.
    if (piece.empty()) continue;
    auto eq = piece.find('=');
    std::string_view name = Trim(piece.substr(0, eq));
    long long value = next;
    if (eq != std::string_view::npos) {
      std::string_view number = Trim(piece.substr(eq + 1));
      // The sign comes off first so that a hex prefix behind it is recognised: -0x10 is read as 10
      // in base 16, then negated to -16.
      bool negative = !number.empty() && number.front() == '-';
      if (negative) number.remove_prefix(1);
      int base = 10;
      if (number.size() > 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
        base = 16;
        number.remove_prefix(2);
      }
      auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value, base);
      // Leftover characters mean more than a plain literal: "1 << 2" stops after the 1 and throws.
      if (ec != std::errc() || ptr != number.data() + number.size())
        throw std::logic_error("KILN_ENUM values must be integer literals: " + std::string(piece));
      if (negative) value = -value;
    }
    out.push_back({std::string(name), value});
    // A member without a value continues from here, so in "A = 4, B" B gets 5.
    next = value + 1;
  }
  return out;
}

}  // namespace kiln::detail
