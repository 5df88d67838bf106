/*
 * Checks text helpers that take UTF-8 and work on whole characters: case mapping, trimming, UTF-16
 * length and conversion, splitting, categories and excerpts. Most cases use letters outside ASCII,
 * because byte-wise code would pass on plain English.
 */
#include <gtest/gtest.h>

#include "engine/Text.h"

using kiln::Text;

namespace {

struct CaseRow {
  const char* text;
  const char* lower;
  const char* upper;
};

// text, lower case, upper case: root locale, one character at a time.
const CaseRow kCaseRows[] = {
    {"Runeleaf", "runeleaf", "RUNELEAF"},
    {"ПРИВЕТ мир", "привет мир", "ПРИВЕТ МИР"},
    {"Straße", "straße", "STRAßE"},  // ß keeps its length in upper case
    {"ÉLÈVE çà", "élève çà", "ÉLÈVE ÇÀ"},
    {"ÑANDÚ", "ñandú", "ÑANDÚ"},
    {"Ёлка", "ёлка", "ЁЛКА"},
    {"İI", "ii", "İI"},  // invariant: no Turkish dotless rules
    {"", "", ""},
    {"12 ab!", "12 ab!", "12 AB!"},
};

TEST(Text, CaseMappingIsUnicodeAwareAndKeepsLength) {
  for (const auto& row : kCaseRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(Text::ToLower(row.text), row.lower);
    EXPECT_EQ(Text::ToUpper(row.text), row.upper);
    // Guards the rule that upper case keeps the length: mapping ß to SS would turn the 6 units of
    // "Straße" into 7.
    EXPECT_EQ(Text::Utf16Length(Text::ToUpper(row.text)), Text::Utf16Length(row.text));
  }
}

TEST(Text, InvalidUtf8BecomesReplacementCharacter) {
  // The literal is split because "\xFFB" would be read as one longer hex escape. EF BF BD is
  // U+FFFD in UTF-8.
  EXPECT_EQ(Text::ToLower("A\xFF" "B"), "a\xEF\xBF\xBD" "b");
  // A two-byte sequence cut after its first byte gives one replacement character and is not
  // dropped.
  EXPECT_EQ(Text::Characters("a\xC3"), (std::vector<std::string>{"a", "\xEF\xBF\xBD"}));
}

TEST(Text, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly) {
  EXPECT_EQ(Text::Trim("  word \t\r\n"), "word");
  EXPECT_EQ(Text::Trim("\u00A0\u3000слово\u2009\u0085"), "слово");
  EXPECT_EQ(Text::Trim(" two  words "), "two  words");
  EXPECT_EQ(Text::Trim(" \u2028 "), "");
  EXPECT_EQ(Text::Trim(""), "");
  EXPECT_EQ(Text::Trim("\u200Bx"), "\u200Bx");  // zero-width space is not white space
}

TEST(Text, LengthCountsUtf16Units) {
  EXPECT_EQ(Text::Utf16Length("abc"), 3u);
  EXPECT_EQ(Text::Utf16Length("ёж"), 2u);
  EXPECT_EQ(Text::Utf16Length("a😀"), 3u);  // a surrogate pair counts twice
  EXPECT_EQ(Text::Utf16Length(""), 0u);
}

TEST(Text, Utf16RoundTripKeepsSupplementaryCharacters) {
  const std::string text = "Grüße 😀 мир";
  const std::u16string wide = Text::ToUtf16(text);
  EXPECT_EQ(wide.size(), Text::Utf16Length(text));
  // "Grüße " fills units 0 to 5, so the surrogate pair of the emoji sits at 6 and 7.
  EXPECT_EQ(wide[6], 0xD83D);
  EXPECT_EQ(wide[7], 0xDE00);
  EXPECT_EQ(Text::FromUtf16(wide), text);
  EXPECT_EQ(Text::FromUtf16(u"\xD83Dx"), "\xEF\xBF\xBDx");  // lone surrogate
}

TEST(Text, CharactersSplitPerCharacterKeepingPairsTogether) {
  EXPECT_EQ(Text::Characters("кот"), (std::vector<std::string>{"к", "о", "т"}));
  EXPECT_EQ(Text::Characters("a😀b"), (std::vector<std::string>{"a", "😀", "b"}));
  EXPECT_TRUE(Text::Characters("").empty());
}

TEST(Text, CategoryOfOneCharacter) {
  EXPECT_TRUE(Text::IsUpper("Ж"));
  EXPECT_FALSE(Text::IsUpper("ж"));
  EXPECT_TRUE(Text::IsLower("ß"));
  EXPECT_TRUE(Text::IsLower("é"));
  EXPECT_FALSE(Text::IsLower("1"));
  EXPECT_TRUE(Text::IsLetter("ñ"));
  EXPECT_TRUE(Text::IsLetter("中"));  // a letter without case
  EXPECT_FALSE(Text::IsUpper("中"));
  EXPECT_FALSE(Text::IsLetter("_"));
  EXPECT_FALSE(Text::IsLetter(""));
  // Passes a single code point instead of a UTF-8 string.
  EXPECT_TRUE(Text::IsUpper(U'Ä'));
}

// Columns: the outside text, the most characters quoted, the excerpt.
struct ExcerptCase {
  // A view with its own length, so the case with a NUL in the middle is not cut short there.
  std::string_view text;
  // Counts characters, not bytes: 3 keeps the first three Cyrillic letters, which take six bytes,
  // and "..." is added only when something was left out.
  size_t most;
  std::string_view excerpt;
};

TEST(Text, AnExcerptIsShortEscapedAndKeepsWholeCharacters) {
  const ExcerptCase cases[] = {
      {"plain", 10, "plain"},
      {"abcdef", 3, "abc..."},
      {"\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", 3, "\xd0\xbf\xd1\x80\xd0\xb8..."},  // Cyrillic kept whole
      {"a\nb\t\"c\\", 20, "a\\nb\\t\\\"c\\\\"},
      {"bad\xff\xfe!", 20, "bad\\xff\\xfe!"},
      {"\x1b[31mred", 20, "\\x1b[31mred"},
      {"\xc2\x85" "next", 20, "\\u0085next"},
      {std::string_view("nul\0x", 5), 20, "nul\\x00x"},
      {"", 5, ""},
  };
  // Invalid bytes are shown as escapes such as \xff here, whereas ToLower replaces them. The
  // expected excerpt is printed on failure to tell the rows apart.
  for (const auto& c : cases) EXPECT_EQ(Text::Excerpt(c.text, c.most), c.excerpt) << c.excerpt;
}

}  // namespace
