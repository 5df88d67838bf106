/*
 * Checks the formatting of text with numbered items such as {0,5:N0}, and of single values with a
 * numeric format. Tables of rows feed two paths: whole texts go through Format, single numbers
 * through FormatValue. A further table holds formats that must throw, and the last test changes
 * the C locale to show that the output does not depend on it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "foundation/localization/CompositeFormatter.h"

namespace {

using Extensions::Localization::CompositeFormatter;
using Extensions::Localization::FormatArg;
using Extensions::Localization::FormatError;

// Taking a vector lets a row list its arguments in braces, or pass none.
std::string Fmt(std::string_view format, std::vector<FormatArg> args) { return CompositeFormatter::Format(format, args); }

// Columns: composite format, its arguments, the text it gives.
struct Composite {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

class CompositeFormats : public testing::TestWithParam<Composite> {};

TEST_P(CompositeFormats, WritesTheItemsInPlace) {
  const auto& c = GetParam();
  EXPECT_EQ(Fmt(c.format, c.args), c.expected) << c.format;
}

// A doubled brace stands for one brace, so in {0:0}}} the first closing brace ends the item and
// the other two write one. A positive width pads on the left, a negative one on the right. Width
// counts characters, not bytes: Ё takes two bytes in UTF-8 but still gets two spaces to fill width
// 3. A null argument writes nothing, and texts and booleans ignore a number format.
INSTANTIATE_TEST_SUITE_P(
    Items, CompositeFormats,
    testing::Values(Composite{"no items", {}, "no items"}, Composite{"{0}", {42}, "42"},
                    Composite{"{1} then {0}", {"a", "b"}, "b then a"}, Composite{"{0}{0}", {7}, "77"},
                    Composite{"{{0}} is {0}", {1}, "{0} is 1"}, Composite{"}}{{", {}, "}{"},
                    Composite{"{0,5}|", {12}, "   12|"}, Composite{"{0,-5}|", {12}, "12   |"},
                    Composite{"{0,3}|", {"Ё"}, "  Ё|"},
                    Composite{"{0 }", {1}, "1"}, Composite{"{0:0}}}", {5}, "5}"},
                    Composite{"{0}", {"текст"}, "текст"}, Composite{"{0}", {true}, "True"},
                    Composite{"{0}", {false}, "False"}, Composite{"[{0}]", {nullptr}, "[]"},
                    Composite{"{0:N0}", {"text ignores formats"}, "text ignores formats"},
                    Composite{"{0:00}", {true}, "True"}));

// Columns: argument, format, text.
struct Numeric {
  FormatArg value;
  const char* format;
  const char* expected;
};

class NumericFormats : public testing::TestWithParam<Numeric> {};

TEST_P(NumericFormats, WriteCultureInvariantText) {
  const auto& c = GetParam();
  EXPECT_EQ(CompositeFormatter::FormatValue(c.value, c.format), c.expected) << c.format;
}

// The two extreme integers guard the edges: the lowest signed value has no positive counterpart in
// its type, and the highest unsigned one does not fit a signed type.
INSTANTIATE_TEST_SUITE_P(
    Plain, NumericFormats,
    testing::Values(Numeric{0, "", "0"}, Numeric{-17, "", "-17"}, Numeric{std::numeric_limits<long long>::min(), "",
                                                                            "-9223372036854775808"},
                    Numeric{18446744073709551615ULL, "", "18446744073709551615"}, Numeric{0.1, "", "0.1"},
                    Numeric{1e16, "", "1E+16"}, Numeric{2.5f, "", "2.5"}, Numeric{12, "G", "12"},
                    Numeric{0.1, "G", "0.1"}));

// The sign is not counted in the width, so -5 with 00 gives -05. Custom formats round halves away
// from zero, 4.5 to 05, and a value that rounds to zero loses its minus, as -0.4 does.
INSTANTIATE_TEST_SUITE_P(
    Padded, NumericFormats,
    testing::Values(Numeric{5, "00", "05"}, Numeric{59, "00", "59"}, Numeric{123, "00", "123"},
                    Numeric{0, "00", "00"}, Numeric{-5, "00", "-05"}, Numeric{7, "D3", "007"},
                    Numeric{-7, "D3", "-007"}, Numeric{1234, "D", "1234"}, Numeric{5.0, "00", "05"},
                    Numeric{4.5, "00", "05"}, Numeric{3.5, "0", "4"}, Numeric{-0.4, "00", "00"}));

// N rounds an exact half to the even digit: 1234.5 gives 1,234 but 1235.5 gives 1,236. With N2,
// 1.005 gives 1.00 because the stored double lies just below it. In 0,0 the comma asks for groups
// and the two zeros for at least two digits, so 5 becomes 05.
INSTANTIATE_TEST_SUITE_P(
    Grouped, NumericFormats,
    testing::Values(Numeric{0, "N0", "0"}, Numeric{999, "N0", "999"}, Numeric{1000, "N0", "1,000"},
                    Numeric{1234567, "N0", "1,234,567"}, Numeric{-1234567, "N0", "-1,234,567"},
                    Numeric{1234, "N", "1,234.00"}, Numeric{1234, "n1", "1,234.0"},
                    Numeric{1234.5, "N0", "1,234"}, Numeric{1235.5, "N0", "1,236"},
                    Numeric{0.125, "N2", "0.12"}, Numeric{1.005, "N2", "1.00"},
                    Numeric{1234567.891, "N2", "1,234,567.89"}, Numeric{1234.5, "F", "1234.50"},
                    Numeric{1234, "F0", "1234"}, Numeric{12345, "0,0", "12,345"}, Numeric{5, "0,0", "05"},
                    Numeric{10, "0,0", "10"}, Numeric{1234567, "0,0", "1,234,567"},
                    Numeric{-12345, "0,0", "-12,345"}, Numeric{1234567, "#,##0", "1,234,567"},
                    Numeric{12345.678, "0,0", "12,346"}, Numeric{12345.678, "#,##0.00", "12,345.68"}));

// A comma after the last digit place divides by 1000, so 1500 with 0, is 1.5 and rounds to 2. A
// percent sign multiplies by 100 unless it is quoted. Here 1.005 gives 1.01, unlike N2, as its
// decimal digits are what is rounded. Sections are split by semicolons for positive, negative and
// zero; -0.001 rounds to zero and so takes the third, and an empty second section falls back to
// the first with a minus.
INSTANTIATE_TEST_SUITE_P(
    Custom, NumericFormats,
    testing::Values(Numeric{0, "#", ""}, Numeric{0, "#0", "0"}, Numeric{1.5, "0.##", "1.5"}, Numeric{1, "0.##", "1"},
                    Numeric{1, "0.00", "1.00"}, Numeric{1.005, "0.00", "1.01"}, Numeric{0.5, "#.0", ".5"},
                    Numeric{12.5, ".00", "12.50"}, Numeric{1500, "0,", "2"}, Numeric{1234567, "0,,.0", "1.2"},
                    Numeric{0.25, "0%", "25%"}, Numeric{0.25, "0'%'", "0%"}, Numeric{3, "0 'pts'", "3 pts"},
                    Numeric{3, "\\#0", "#3"}, Numeric{-3, "0;(0)", "(3)"}, Numeric{0, "0;(0);zero", "zero"},
                    Numeric{-0.001, "0.0;(0.0);zero", "zero"}, Numeric{-3, "0;", "-3"},
                    Numeric{1.25f, "0.0", "1.3"}, Numeric{0.1f, "0.00000000", "0.10000000"}));

// Columns: composite format, arguments.
struct Broken {
  const char* format;
  std::vector<FormatArg> args;
};

class BrokenFormats : public testing::TestWithParam<Broken> {};

TEST_P(BrokenFormats, ThrowFormatError) {
  const auto& c = GetParam();
  EXPECT_THROW(Fmt(c.format, c.args), FormatError) << c.format;
}

// Rows such as a lone brace pass an argument anyway, so that only the text can be the reason for
// the error. The first two rows fail because the index has no argument. The later ones fail on the
// format itself: D needs a whole number, and X, exponents and a precision after G are refused.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BrokenFormats,
    testing::Values(Broken{"{0}", {}}, Broken{"{1}", {1}}, Broken{"{", {1}}, Broken{"}", {1}}, Broken{"{0", {1}},
                    Broken{"{a}", {1}}, Broken{"{-1}", {1}}, Broken{"{0:N0", {1}}, Broken{"{0,}", {1}},
                    Broken{"{0:{}", {1}}, Broken{"x}y", {}}, Broken{"{0:D2}", {1.5}}, Broken{"{0:X}", {255}},
                    Broken{"{0:0E+0}", {1.5}}, Broken{"{0:G3}", {1.5}}));

TEST(CompositeFormatter, NumbersIgnoreTheCLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, since the next setlocale call may overwrite the text that the pointer refers to.
  std::string saved = previous ? previous : "C";
  // The second locale is tried only when the first is missing. If both fail, the locale has not
  // changed, so skipping here leaves nothing to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(Fmt("{0:N2} {1} {2:0.0}", {1234.5, 0.25, 2.5}), "1,234.50 0.25 2.5");
  // The locale belongs to the whole process, so it is put back for the tests that follow. The
  // check above is an EXPECT, so a mismatch still reaches this line.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
