/*
 * Splits camel-case names into lower-case words and reads hexadecimal colour text. Both colour
 * conversions go through one parser that packs the channels into a 32-bit number, and then take it
 * apart byte by byte. They therefore accept and reject the same input.
 */
#include "foundation/StringExtensions.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Text.h"

namespace Corvane::Utils {
namespace {

// The colour text as 0xRRGGBBAA.
uint32_t ParseRgba(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::string hex(text);
  // Six digits carry no alpha, so FF is appended to make the colour opaque and move red into the
  // top byte: "102030" becomes "102030FF".
  if (hex.size() == 6) hex += "FF";
  if (hex.empty()) throw std::invalid_argument("Colour text is empty");
  uint64_t value = 0;
  for (char c : hex) {
    int digit = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
    if (digit < 0) throw std::invalid_argument("Colour text is not hexadecimal: " + std::string(text));
    value = value * 16 + static_cast<uint64_t>(digit);
    // Checked after each digit: value is at most 32 bits before the next multiplication by 16, so
    // the 64-bit sum cannot overflow however long the text is.
    if (value > UINT32_MAX) throw std::out_of_range("Colour text is too long: " + std::string(text));
  }
  return static_cast<uint32_t>(value);
}

// The cast keeps the low eight bits after the shift: 0x11223344 shifted by 16 is 0x1122, which
// gives 0x22.
uint8_t Byte(uint32_t rgba, int shift) { return static_cast<uint8_t>(rgba >> shift); }

}  // namespace

std::string StringExtensions::ToLower(std::string_view text, std::string_view wordSeparator,
                                      bool separateAllUpChars) {
  const auto characters = kiln::Text::Characters(text);
  // Empty text returns here, so characters[0] below exists.
  if (kiln::Text::Utf16Length(text) <= 1) return kiln::Text::ToLower(text);
  std::string out = characters[0];
  for (size_t i = 1; i < characters.size(); ++i) {
    // Case is tested on the original characters, which is why lowering waits until the end. In
    // "CoinMidas" the M follows a lower-case n and gets a separator.
    if (kiln::Text::IsUpper(characters[i]) && (separateAllUpChars || kiln::Text::IsLower(characters[i - 1])))
      out += wordSeparator;
    out += characters[i];
  }
  // This lowers the inserted separators too, so an upper-case separator comes out in lower case.
  return kiln::Text::ToLower(out);
}

kiln::Color StringExtensions::ToColor(std::string_view text) {
  const uint32_t rgba = ParseRgba(text);
  // Dividing by 255 maps a byte of FF to exactly 1.
  return kiln::Color(Byte(rgba, 24) / 255.0f, Byte(rgba, 16) / 255.0f, Byte(rgba, 8) / 255.0f,
                     Byte(rgba, 0) / 255.0f);
}

kiln::Color32 StringExtensions::ToColor32(std::string_view text) {
  const uint32_t rgba = ParseRgba(text);
  return kiln::Color32{Byte(rgba, 24), Byte(rgba, 16), Byte(rgba, 8), Byte(rgba, 0)};
}

}  // namespace Corvane::Utils
