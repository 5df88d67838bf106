/*
 * Pins the number formatting and parsing in kiln::Invariant, which must not depend on the C
 * locale. Tables fix the exact text of chosen doubles and the accepted forms of integers, and a
 * random test checks that formatting followed by parsing returns the same bits. The parsers return
 * an optional: refused text gives nullopt, whereas a well-formed decimal too large for its type
 * gives an infinity.
 */
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/Invariant.h"

namespace {

using namespace kiln::Invariant;

// Columns: value, text as the runtime's invariant general format writes it.
struct DoubleCase {
  double value;
  const char* text;
};

class FormatDoubleCases : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FormatDoubleCases, WritesTheRuntimesShortestForm) {
  EXPECT_EQ(FormatDouble(GetParam().value), GetParam().text);
}

// Notation depends on the count of significant digits as well as on size. 1e15 has one digit and
// gets an exponent, while 9007199254740992 has sixteen, as many as its integer part, and stays
// plain; 123456789012345680 has seventeen for eighteen places and gets an exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatDoubleCases,
    ::testing::Values(DoubleCase{0.1, "0.1"}, DoubleCase{1.0 / 3, "0.3333333333333333"}, DoubleCase{100, "100"},
                      DoubleCase{-60, "-60"}, DoubleCase{0.0, "0"}, DoubleCase{-0.0, "-0"},
                      DoubleCase{1e14, "100000000000000"}, DoubleCase{1e15, "1E+15"}, DoubleCase{1e16, "1E+16"},
                      DoubleCase{9007199254740992.0, "9007199254740992"},
                      DoubleCase{123456789012345680.0, "1.2345678901234568E+17"}, DoubleCase{0.0001, "0.0001"},
                      DoubleCase{1.5e-5, "1.5E-05"}, DoubleCase{-2.5e-7, "-2.5E-07"},
                      DoubleCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                      DoubleCase{std::numeric_limits<double>::denorm_min(), "5E-324"},
                      DoubleCase{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                      DoubleCase{std::numeric_limits<double>::infinity(), "Infinity"},
                      DoubleCase{-std::numeric_limits<double>::infinity(), "-Infinity"}));

// For float the switch comes earlier: 1e7 gets an exponent, while 1234567 and 16777216 need all
// their digits and stay plain. Widened to double first, 0.1f would come out as
// 0.10000000149011612.
TEST(Invariant, FloatUsesItsOwnShortestDigits) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(1234567.0f), "1234567");
  EXPECT_EQ(FormatFloat(1e7f), "1E+07");
  EXPECT_EQ(FormatFloat(16777216.0f), "16777216");
  EXPECT_EQ(FormatFloat(3.4028235e38f), "3.4028235E+38");
  EXPECT_EQ(FormatFloat(-1.5e-5f), "-1.5E-05");
  EXPECT_EQ(FormatInt(-9223372036854775807LL - 1), "-9223372036854775808");
}

TEST(Invariant, FormattedDoublesReadBackBitForBit) {
  // The fixed seed repeats the same values in every run, and raw bit patterns spread over the
  // whole range of exponents.
  std::mt19937_64 bits(20240229);
  for (int i = 0; i < 20000; ++i) {
    double value = std::bit_cast<double>(bits());
    // The text NaN carries no payload bits, so the original pattern could not come back.
    if (std::isnan(value)) continue;
    auto back = ParseDouble(FormatDouble(value));
    ASSERT_TRUE(back) << FormatDouble(value);
    // Compares bits because == would accept 0.0 in place of -0.0.
    ASSERT_EQ(std::bit_cast<unsigned long long>(*back), std::bit_cast<unsigned long long>(value))
        << FormatDouble(value);
    float single = std::bit_cast<float>(static_cast<unsigned>(bits()));
    if (std::isnan(single)) continue;
    auto singleBack = ParseFloat(FormatFloat(single));
    ASSERT_TRUE(singleBack) << FormatFloat(single);
    ASSERT_EQ(std::bit_cast<unsigned>(*singleBack), std::bit_cast<unsigned>(single)) << FormatFloat(single);
  }
}

// Columns: text, int result, long result (nullopt: refused).
struct IntegerCase {
  const char* text;
  std::optional<int> asInt;
  std::optional<long long> asLong;
};

class ParseIntegerCases : public ::testing::TestWithParam<IntegerCase> {};

// Both parsers get the same text, which separates range from syntax: 2147483648 is one above int's
// maximum, so ParseInt refuses it and ParseLong takes it.
TEST_P(ParseIntegerCases, AcceptsBlanksAndSignOnly) {
  EXPECT_EQ(ParseInt(GetParam().text), GetParam().asInt);
  EXPECT_EQ(ParseLong(GetParam().text), GetParam().asLong);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseIntegerCases,
    ::testing::Values(IntegerCase{" 42\t", 42, 42}, IntegerCase{"+7", 7, 7}, IntegerCase{"-7", -7, -7},
                      IntegerCase{"-2147483648", -2147483648, -2147483648LL},
                      IntegerCase{"2147483648", std::nullopt, 2147483648LL},
                      IntegerCase{"-9223372036854775809", std::nullopt, std::nullopt},
                      IntegerCase{"", std::nullopt, std::nullopt}, IntegerCase{"  ", std::nullopt, std::nullopt},
                      IntegerCase{"1e3", std::nullopt, std::nullopt}, IntegerCase{"1.0", std::nullopt, std::nullopt},
                      IntegerCase{"12a", std::nullopt, std::nullopt}, IntegerCase{"0x10", std::nullopt, std::nullopt},
                      IntegerCase{"+-1", std::nullopt, std::nullopt}, IntegerCase{"1 2", std::nullopt, std::nullopt},
                      IntegerCase{"- 1", std::nullopt, std::nullopt}));

TEST(Invariant, ParsesDecimalNumbersAndTheRuntimesSymbols) {
  EXPECT_EQ(ParseDouble(" 0.1 "), 0.1);
  EXPECT_EQ(ParseDouble("-1.5E-05"), -1.5e-5);
  EXPECT_EQ(ParseDouble("+.5"), 0.5);
  EXPECT_EQ(ParseDouble("5."), 5.0);
  EXPECT_EQ(ParseDouble("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
  // Far below the smallest subnormal, about 5E-324, so it becomes zero and is not refused.
  EXPECT_EQ(ParseDouble("1e-400"), 0.0);
  EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseDouble("infinity"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(ParseDouble("NaN").value_or(0)));
  // Fits a double but lies above float's maximum of about 3.4E+38.
  EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  for (const char* bad : {"", " ", "1,5", "inf", "e5", "1e", "0x1p3", "1.5f", "--1", "1 .5"})
    EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
}

TEST(Invariant, IgnoresTheCLocale) {
  // A German locale writes "0,5" through printf; take it where the system has it.
  const char* chosen = nullptr;
  // setlocale returns null for a locale the system lacks, so the loop stops at the first one
  // present. With none, the checks run under the locale already set.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
    if ((chosen = std::setlocale(LC_ALL, name))) break;
  for (double value : {0.5, 1234.25, 1.5e-5, 3e20}) {
    std::string text = FormatDouble(value);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    EXPECT_EQ(ParseDouble(text), value);
  }
  EXPECT_EQ(FormatFloat(2.75f), "2.75");
  EXPECT_EQ(ParseDouble("0,5"), std::nullopt);
  // The locale belongs to the whole process and would otherwise carry over into later tests.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
