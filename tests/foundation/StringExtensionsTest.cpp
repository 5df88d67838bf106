/*
 * Checks two text conversions: camel-case names into separated lower-case words, and hex codes
 * into colours. The word cases come from a table, while the colour tests also cover text that must
 * be rejected.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/StringExtensions.h"

using Corvane::Utils::StringExtensions;

namespace {

// With allUp off, a separator goes only between a lower-case letter and a capital, so ABTest stays
// one word. With it on, neighbouring capitals are split as well, giving a_b_test.
struct LowerRow {
  const char* text;
  const char* separator;
  bool allUp;
  const char* expected;
};

// text, separator, separate all upper-case letters, result.
const LowerRow kLowerRows[] = {
    {"CoinMidas", "_", false, "coin_midas"},
    {"AB", "_", false, "ab"},
    {"AB", "_", true, "a_b"},
    {"ABTest", "_", false, "abtest"},
    {"ABTest", "_", true, "a_b_test"},
    {"levelCompleteX", " ", false, "level complete x"},
    {"ПриветМир", "_", false, "привет_мир"},
    {"X", "_", true, "x"},
    {"", "_", true, ""},
    {"already_lower", "-", false, "already_lower"},
    {"Ab1C", "::", false, "ab1c"},  // a digit is not a lower-case letter
};

TEST(StringExtensions, ToLowerSplitsCamelCase) {
  for (const auto& row : kLowerRows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(StringExtensions::ToLower(row.text, row.separator, row.allUp), row.expected);
  }
}

TEST(StringExtensions, ToColorReadsRgbaFromTheTopByteDown) {
  // Six digits get a full alpha, so FF8000 reads as FF8000FF.
  EXPECT_EQ(StringExtensions::ToColor("#FF8000"), kiln::Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(StringExtensions::ToColor("00ff0080"), kiln::Color(0, 1, 0, 128 / 255.0f));
  EXPECT_EQ(StringExtensions::ToColor32("#FF8000"), (kiln::Color32{255, 128, 0, 255}));
  EXPECT_EQ(StringExtensions::ToColor32("12345678"), (kiln::Color32{0x12, 0x34, 0x56, 0x78}));
  // Read as the number 0x00000FFF, whose bytes from the top are 00, 00, 0F and FF.
  EXPECT_EQ(StringExtensions::ToColor32("#FFF"), (kiln::Color32{0, 0, 0x0F, 0xFF}));  // not six digits: no alpha added
}

TEST(StringExtensions, ToColorRejectsNonHexText) {
  for (const char* text : {"#GG0000", "", "#", "12 456", "red"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(StringExtensions::ToColor(text), std::invalid_argument);
  }
  // Nine hex digits do not fit in 32 bits, which is reported differently from text that is not
  // hex.
  EXPECT_THROW(StringExtensions::ToColor32("#123456789"), std::out_of_range);
}

}  // namespace
