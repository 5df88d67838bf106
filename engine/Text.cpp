/*
 * Decodes text with ICU's macros and rebuilds, measures or tests it by code point. Case mapping,
 * trimming, counting, splitting and the conversion to UTF-16 share ForEachCodePoint, which hands a
 * callback each code point with its byte range. The letter tests and Excerpt decode for
 * themselves, so they can still tell broken bytes from a real U+FFFD. No state is kept between
 * calls.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace kiln {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// Calls visit(codePoint, begin, end) for each code point of the UTF-8 text;
// an ill-formed sequence comes through as U+FFFD.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  // ICU's macros index with int32_t, so a text must stay below 2^31 bytes.
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t begin = i;
    UChar32 c = 0;
    // Moves i past the sequence it read and sets c negative when that is ill-formed, so the loop
    // always advances.
    U8_NEXT(s, i, length, c);
    visit(c < 0 ? kReplacement : c, static_cast<size_t>(begin), static_cast<size_t>(i));
  }
}

void AppendUtf8(std::string& out, UChar32 c) {
  uint8_t buffer[U8_MAX_LENGTH];
  int32_t n = 0;
  UBool error = false;
  U8_APPEND(buffer, n, U8_MAX_LENGTH, c, error);
  // ICU refuses surrogates and values above 0x10FFFF; such a code point adds nothing to the
  // output.
  if (error) return;
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(n));
}

template <class Map>
std::string MapEach(std::string_view text, Map map) {
  std::string out;
  // Only a first guess, as a mapped letter can differ in bytes: "ı" takes two, its upper case "I"
  // one.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](UChar32 c, size_t, size_t) { AppendUtf8(out, map(c)); });
  return out;
}

// Negative for an empty text and for an ill-formed start, which is why the string overloads below
// test c >= 0 before asking for a category.
UChar32 FirstCodePoint(std::string_view text) {
  UChar32 first = -1;
  if (text.empty()) return first;
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t i = 0;
  U8_NEXT(s, i, static_cast<int32_t>(text.size()), first);
  return first;
}

}  // namespace

std::string Text::ToLower(std::string_view text) {
  return MapEach(text, [](UChar32 c) { return u_tolower(c); });
}

std::string Text::ToUpper(std::string_view text) {
  return MapEach(text, [](UChar32 c) { return u_toupper(c); });
}

std::string Text::Trim(std::string_view text) {
  // Starting at the end means "nothing found yet". For " a b " begin becomes 1 and end 4, giving
  // "a b"; with white space alone begin stays past end and the result is empty.
  size_t begin = text.size();
  size_t end = 0;
  ForEachCodePoint(text, [&](UChar32 c, size_t from, size_t to) {
    if (u_isUWhiteSpace(c)) return;
    if (begin == text.size()) begin = from;
    end = to;
  });
  return begin >= end ? std::string() : std::string(text.substr(begin, end - begin));
}

size_t Text::Utf16Length(std::string_view text) {
  size_t units = 0;
  ForEachCodePoint(text, [&](UChar32 c, size_t, size_t) { units += U16_LENGTH(c); });
  return units;
}

std::u16string Text::ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: a sequence of one to three bytes gives one unit, one of four bytes gives
  // two.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](UChar32 c, size_t, size_t) {
    if (U_IS_BMP(c)) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // U+1F600, for example, becomes 0xD83D followed by 0xDE00.
      out.push_back(static_cast<char16_t>(U16_LEAD(c)));
      out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
    }
  });
  return out;
}

std::string Text::FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U16_NEXT(text.data(), i, length, c);
    // A lone surrogate has no UTF-8 form.
    AppendUtf8(out, U_IS_SURROGATE(c) ? kReplacement : c);
  }
  return out;
}

std::vector<std::string> Text::Characters(std::string_view text) {
  std::vector<std::string> out;
  ForEachCodePoint(text, [&](UChar32 c, size_t from, size_t to) {
    // U+FFFD with other bytes behind it marks a broken sequence, which is replaced so that each
    // entry is valid UTF-8; a genuine U+FFFD is copied like any character.
    if (c == kReplacement && text.substr(from, to - from) != "\xEF\xBF\xBD") {
      out.emplace_back();
      AppendUtf8(out.back(), c);
    } else {
      out.emplace_back(text.substr(from, to - from));
    }
  });
  return out;
}

// These go by general category, so a title-case letter such as "ǅ" is neither upper nor lower but
// still a letter.
bool Text::IsUpper(char32_t c) { return u_isupper(static_cast<UChar32>(c)); }
bool Text::IsLower(char32_t c) { return u_islower(static_cast<UChar32>(c)); }
bool Text::IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }

bool Text::IsUpper(std::string_view character) {
  UChar32 c = FirstCodePoint(character);
  return c >= 0 && IsUpper(static_cast<char32_t>(c));
}

bool Text::IsLower(std::string_view character) {
  UChar32 c = FirstCodePoint(character);
  return c >= 0 && IsLower(static_cast<char32_t>(c));
}

bool Text::IsLetter(std::string_view character) {
  UChar32 c = FirstCodePoint(character);
  return c >= 0 && IsLetter(static_cast<char32_t>(c));
}

std::string Text::Excerpt(std::string_view text, size_t maxCharacters) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(std::min(text.size(), static_cast<size_t>(INT32_MAX)));
  size_t characters = 0;
  for (int32_t i = 0; i < length;) {
    // Checked before reading on, so a text that just fits gets no dots: with a limit of 2, "ab"
    // stays "ab" and "abc" becomes "ab...". An escape counts as one character.
    if (characters == maxCharacters) return out + "...";
    ++characters;
    const int32_t start = i;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      // Each byte of a broken sequence on its own, so the excerpt shows what is there.
      i = start + 1;
      out += "\\x";
      out += kHex[bytes[start] >> 4];
      out += kHex[bytes[start] & 0xf];
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)) {
      // C0 and C1 controls, which a terminal might act on.
      out += c < 0x80 ? "\\x" : "\\u00";
      out += kHex[(c >> 4) & 0xf];
      out += kHex[c & 0xf];
    } else {
      out.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    }
  }
  return out;
}

}  // namespace kiln
