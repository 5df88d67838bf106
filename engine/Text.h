#pragma once
// Unicode text helpers. Every text is UTF-8; where the game counts the
// characters of a text it counts UTF-16 units, as its stored and reported
// figures expect, so the helpers here speak in those terms.
#include <string>
#include <string_view>
#include <vector>

namespace kiln {

class Text {
 public:
  // Case mapping in the root (invariant) locale, one character at a time, so a
  // text keeps its length: "ß" stays "ß" in upper case, as the grid's letters
  // must not change count. Invalid UTF-8 becomes U+FFFD.
  static std::string ToLower(std::string_view text);
  static std::string ToUpper(std::string_view text);

  // Strips Unicode white space (the White_Space property: tabs, line breaks,
  // no-break and ideographic spaces, ...) from both ends.
  static std::string Trim(std::string_view text);

  // Number of UTF-16 units: 1 per BMP character, 2 for a character beyond it.
  static size_t Utf16Length(std::string_view text);

  static std::u16string ToUtf16(std::string_view text);
  static std::string FromUtf16(std::u16string_view text);

  // The text's characters in order, each as UTF-8: one per UTF-16 unit for BMP
  // text, a surrogate pair kept together as one character.
  static std::vector<std::string> Characters(std::string_view text);

  // General category of the first character of the text (false when empty):
  // upper-case letter (Lu), lower-case letter (Ll), any letter (L*).
  static bool IsUpper(std::string_view character);
  static bool IsLower(std::string_view character);
  static bool IsLetter(std::string_view character);
  static bool IsUpper(char32_t codePoint);
  static bool IsLower(char32_t codePoint);
  static bool IsLetter(char32_t codePoint);

  // A text from outside (a file, a download, a command line) made fit to quote in a
  // log: at most maxCharacters characters, then "..."; control characters, quotes,
  // backslashes and bytes that are not UTF-8 written as escapes (\n, \", \xNN).
  static std::string Excerpt(std::string_view text, size_t maxCharacters);
};

}  // namespace kiln
