/*
 * Splits marked-up text into runs that share one look, and reads colour values in their written
 * forms. The parser is given a base colour, size and style; a tag changes these for the text
 * inside it, and its closing tag brings them back. Colour forms are tested on their own through a
 * table.
 */
#include "engine/render/RichTextRuns.h"

#include <gtest/gtest.h>

namespace {

using kiln::Color;
using kiln::RichTextRuns;
using kiln::TextRun;

constexpr Color kWhite{1, 1, 1, 1};

TEST(RichTextRunsTest, TagsSplitTheTextIntoRunsOfOneLook) {
  auto runs = RichTextRuns::Parse("Get <color=#ff0000>5</color> coins<br><b>now</b> <size=50%>x</size>", true, kWhite,
                                  40, false, false);
  // The seven are "Get ", "5", " coins", the line break, "now", the single space before the size
  // tag, and "x".
  ASSERT_EQ(runs.size(), 7u);
  EXPECT_EQ(runs[0], (TextRun{"Get ", kWhite, 40, false, false}));
  EXPECT_EQ(runs[1], (TextRun{"5", Color{1, 0, 0, 1}, 40, false, false}));
  EXPECT_EQ(runs[2].text, " coins");
  EXPECT_EQ(runs[3].text, "\n");
  EXPECT_EQ(runs[4], (TextRun{"now", kWhite, 40, true, false}));
  // 50% is taken of the base size: half of 40 is 20.
  EXPECT_EQ(runs[6], (TextRun{"x", kWhite, 20, false, false}));
}

TEST(RichTextRunsTest, WithRichTextOffTagsAreShownAsWritten) {
  auto runs = RichTextRuns::Parse("<b>a</b>", false, kWhite, 10, false, false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>a</b>");
}

TEST(RichTextRunsTest, ALoneAngleBracketStaysAndUnknownTagsAreDropped) {
  auto runs = RichTextRuns::Parse("a < b<sprite=3>", true, kWhite, 10, false, false);
  std::string all;
  // Joined before comparing, since where the text is split around the bracket does not matter
  // here.
  for (auto& r : runs) all += r.text;
  EXPECT_EQ(all, "a < b");
}

// Columns: colour text, whether it parses, the colour.
struct ColorCase {
  const char* text;
  bool ok;
  Color color;
};

class RichTextColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RichTextColorTest, ParsesTheColourForms) {
  Color c;
  EXPECT_EQ(RichTextRuns::ParseColor(GetParam().text, c), GetParam().ok);
  // For refused text just the return value is checked; what c then holds is left open.
  if (GetParam().ok) {
    EXPECT_NEAR(c.r, GetParam().color.r, 0.01f);
    EXPECT_NEAR(c.g, GetParam().color.g, 0.01f);
    EXPECT_NEAR(c.b, GetParam().color.b, 0.01f);
    EXPECT_NEAR(c.a, GetParam().color.a, 0.01f);
  }
}

// In the short form each digit stands for a doubled pair, so #f00 equals #ff0000. Hex 80 is 128 of
// 255, about 0.502, which the tolerance of 0.01 accepts as a half. The refused rows have a wrong
// digit count, letters that are not hex, and an unknown name.
INSTANTIATE_TEST_SUITE_P(Forms, RichTextColorTest,
                         ::testing::Values(ColorCase{"#ff8000", true, {1, 0.5f, 0, 1}},
                                           ColorCase{"#FFFFFF80", true, {1, 1, 1, 0.5f}},
                                           ColorCase{"#f00", true, {1, 0, 0, 1}},
                                           ColorCase{"\"red\"", true, {1, 0, 0, 1}},
                                           ColorCase{"#12345", false, {}}, ColorCase{"#gg0000", false, {}},
                                           ColorCase{"rebeccapurple", false, {}}));

}  // namespace
