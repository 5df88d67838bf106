/*
 * Checks how stored texts become shown texts, without an engine or a scene. SimpleStringData only
 * formats, while CaseStringData also chooses word forms. Its constructor replaces each tag such as
 * <#0:a;b#> with a format item numbered after the highest one in the text, and keeps the forms
 * aside. GetView then matches the tag's argument, as text, against the rules, takes the form at
 * the matching rule's position, places it behind the ordinary arguments and formats the whole.
 * Errors pass through to the caller.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/localization/CaseStringData.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/SimpleStringData.h"

namespace {

using Extensions::Localization::CaseStringData;
using Extensions::Localization::FormatArg;
using Extensions::Localization::FormatError;
using Extensions::Localization::SimpleStringData;

using Args = std::vector<FormatArg>;

// Takes the arguments by value, so tests can write braced lists, and anything GetView does to the
// list stays in this copy.
std::string View(const Extensions::Localization::BaseStringData& data, Args args) { return data.GetView(args); }

constexpr const char* kEnglishRules = "^1$;^(?!1$)";
// One, few, many, in that order. 21 fits the first rule because a digit other than 1 stands before
// the final 1. 11 and 111 fail it and fall to the third rule, which takes endings 11 to 14 along
// with 0 and 5 to 9.
constexpr const char* kRussianRules = R"(^-?(\d*[02-9])?1$;^-?(\d*[02-9])?[2-4]$;^-?(\d*1[1-4]|\d*[05-9])$)";

TEST(SimpleStringData, WithoutArgumentsTheTextStaysAsStored) {
  SimpleStringData data("Tap {0} or {{here}}");
  EXPECT_EQ(View(data, {}), "Tap {0} or {{here}}");
  EXPECT_EQ(data.GetValue(), "Tap {0} or {{here}}");
}

// Doubled braces collapse only when formatting runs, so the same stored text shows {{here}}
// without arguments and {here} with one.
TEST(SimpleStringData, WithArgumentsTheTextIsFormatted) {
  SimpleStringData data("Tap {0} or {{here}}");
  EXPECT_EQ(View(data, {"OK"}), "Tap OK or {here}");
}

TEST(SimpleStringData, AMissingArgumentReachesTheCaller) {
  SimpleStringData data("{0} and {1}");
  EXPECT_THROW(View(data, {"one"}), FormatError);
}

// Columns: stored text, the text kept, highest format item, number of cases.
struct Prepared {
  const char* text;
  const char* value;
  int maxParam;
  size_t cases;
};

class CaseTextsArePrepared : public testing::TestWithParam<Prepared> {};

// A text without items has a highest index of -1, so its first tag becomes {0}. In the fourth row
// the highest is 2, so the two tags become {3} and {4}.
TEST_P(CaseTextsArePrepared, TagsBecomeItemsAfterTheHighestOne) {
  const auto& c = GetParam();
  CaseStringData data(c.text, kEnglishRules);
  EXPECT_EQ(data.GetValue(), c.value);
  EXPECT_EQ(data.maxParamIndex(), c.maxParam);
  EXPECT_EQ(data.cases().size(), c.cases);
}

// A number too large for an index and a digit outside ASCII don't count as items: the highest
// index stays -1 and the tag takes {0}. Replacing a repeated tag everywhere still leaves two
// entries in cases.
INSTANTIATE_TEST_SUITE_P(
    Texts, CaseTextsArePrepared,
    testing::Values(Prepared{"Found {0} <#0:word;words#>", "Found {0} {1}", 0, 1},
                    Prepared{"<#0:word;words#>", "{0}", -1, 1},
                    // The format part of an item ends at its own brace: two items, not one.
                    Prepared{"{0:N0} of {1} <#1:star;stars#>", "{0:N0} of {1} {2}", 1, 1},
                    Prepared{"{2} <#0:a;b#> {0:00} <#2:c;d#>", "{2} {3} {0:00} {4}", 2, 2},
                    // The same tag twice is replaced everywhere by the first item.
                    Prepared{"<#0:a;b#> <#0:a;b#>", "{0} {0}", -1, 2},
                    Prepared{"{99999999999} <#0:a;b#>", "{99999999999} {0}", -1, 1},
                    Prepared{"{٣} <#0:a;b#>", "{٣} {0}", -1, 1}));

TEST(CaseStringData, KeepsTheRulesAndFormsOfEachTag) {
  // Forms may hold letters outside ASCII and apostrophes; only the semicolon splits them. The
  // second tag has two forms for three rules, which is accepted at this stage and matters only
  // when the third rule is chosen.
  CaseStringData data("{0} <#0:день;дня;дней#> {1} <#1:it's;they're#>", kRussianRules);
  ASSERT_EQ(data.cases().size(), 2u);
  EXPECT_EQ(data.selectionPattern(), kRussianRules);
  EXPECT_EQ(data.cases()[0].argIndex, 0);
  EXPECT_EQ(data.cases()[0].cases, (std::vector<std::string>{"день", "дня", "дней"}));
  EXPECT_EQ(data.cases()[0].selectionPatternArray().size(), 3u);
  EXPECT_EQ(data.cases()[1].argIndex, 1);
  EXPECT_EQ(data.cases()[1].cases, (std::vector<std::string>{"it's", "they're"}));
}

TEST(CaseStringData, ATagIsFoundOnlyWithItsClosingMark) {
  EXPECT_TRUE(CaseStringData::HasCaseTag("x <#0:a;b#>"));
  EXPECT_TRUE(CaseStringData::HasCaseTag("<#0:дом;дома#>"));
  EXPECT_FALSE(CaseStringData::HasCaseTag("x <#0:a;b>"));
  EXPECT_FALSE(CaseStringData::HasCaseTag("x <#a:a;b#>"));
  EXPECT_FALSE(CaseStringData::HasCaseTag("x {0} y"));
}

TEST(CaseStringData, AnUnclosedTagIsRejectedQuickly) {
  // Nested repetition in the tag pattern would take exponential time here.
  std::string text = "<#0:" + std::string(5000, 'a') + " " + std::string(5000, 'b');
  // A steady clock keeps the limit independent of changes to the system time.
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(CaseStringData::HasCaseTag(text));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Columns: rules, argument, the form shown (forms a, b, c in rule order) or the error.
struct Selection {
  const char* rules;
  FormatArg arg;
  const char* form;
};

class FormSelection : public testing::TestWithParam<Selection> {};

TEST_P(FormSelection, TheLastMatchingRuleWins) {
  const auto& c = GetParam();
  CaseStringData data("<#0:a;b;c#>", c.rules);
  std::string shown;
  // Turns a failure into its message, so one column can hold either the expected form or the
  // expected error.
  try {
    shown = View(data, {c.arg});
  } catch (const std::runtime_error& e) {
    shown = e.what();
  }
  EXPECT_EQ(shown, c.form);
}

// With .* as the third rule even 1 gives c, because a later match replaces an earlier one. Rules
// are searched, not matched whole: the bare rule 1 is found inside 21. There may be fewer rules
// than forms, and arguments are compared as texts, so false is tested as False and 1.5 as 1.5.
INSTANTIATE_TEST_SUITE_P(
    Rules, FormSelection,
    testing::Values(Selection{"^1$;^[2-4]$;.*", 1, "c"}, Selection{"^1$;^[2-4]$;.*", 3, "c"},
                    Selection{"^1$;^[2-4]$;^[05-9]$", 1, "a"}, Selection{"^1$;^[2-4]$;^[05-9]$", 3, "b"},
                    Selection{"^1$;^[2-4]$;^[05-9]$", 7, "c"}, Selection{"1", 21, "a"},
                    Selection{"^один$;^два$;^\\p{Script=Cyrillic}+$", "три", "c"},
                    Selection{"^один$;^два$;^\\p{Script=Cyrillic}+$", "два", "c"},
                    Selection{"^один$;^два$;^\\p{Script=Cyrillic}+$", "drei", "Can't identify case."},
                    Selection{"^один$;^два$", "два", "b"},
                    Selection{"^True$;^False$", false, "b"}, Selection{"^1\\.5$;^2$", 1.5, "a"}));

// Columns: count, the Russian text.
struct RussianCount {
  int count;
  const char* text;
};

class RussianPlurals : public testing::TestWithParam<RussianCount> {};

TEST_P(RussianPlurals, FollowOneFewMany) {
  CaseStringData data("{0} <#0:день;дня;дней#>", kRussianRules);
  EXPECT_EQ(View(data, {GetParam().count}), GetParam().text);
}

// The counts sit around the exceptions: 11, 12, 14, 111 and 112 take the third form although they
// end in 1, 2 or 4, while 21, 22, 101 and 1001 go back to the first two.
INSTANTIATE_TEST_SUITE_P(
    Counts, RussianPlurals,
    testing::Values(RussianCount{0, "0 дней"}, RussianCount{1, "1 день"}, RussianCount{2, "2 дня"},
                    RussianCount{4, "4 дня"}, RussianCount{5, "5 дней"}, RussianCount{11, "11 дней"},
                    RussianCount{12, "12 дней"}, RussianCount{14, "14 дней"}, RussianCount{21, "21 день"},
                    RussianCount{22, "22 дня"}, RussianCount{25, "25 дней"}, RussianCount{101, "101 день"},
                    RussianCount{111, "111 дней"}, RussianCount{112, "112 дней"}, RussianCount{1001, "1001 день"}));

TEST(CaseStringData, FormsLandOnTheirOwnItemsWithFormattedNumbers) {
  // The highest item is {1}, so the form goes to {2}. The rules see the plain argument 1 or 3, and
  // the N0 grouping affects only the output of item 0.
  CaseStringData data("{0:N0} of {1} <#1:star;stars#>", kEnglishRules);
  EXPECT_EQ(View(data, {12345, 1}), "12,345 of 1 star");
  EXPECT_EQ(View(data, {12345, 3}), "12,345 of 3 stars");
}

TEST(CaseStringData, TooFewArgumentsArePaddedSoFormsKeepTheirPlace) {
  // The form belongs at {2}, but only argument 0 is given. Slot 1 is filled with an empty text,
  // which is why the result ends in a blank.
  CaseStringData data("{0} <#0:coin;coins#> for {1}", kEnglishRules);
  EXPECT_EQ(View(data, {5}), "5 coins for ");
}

TEST(CaseStringData, ExtraArgumentsDoNotShiftTheForms) {
  // The form belongs at {1}, right where the first surplus argument would stand, so its place must
  // follow from the text and not from the number of arguments.
  CaseStringData data("{0} <#0:coin;coins#>", kEnglishRules);
  EXPECT_EQ(View(data, {1, "unused", "unused too"}), "1 coin");
}

TEST(CaseStringData, ATagMaySelectByAnArgumentTheTextDoesNotShow) {
  // The text has no items, so the form becomes {0}. The choice still reads the caller's argument
  // 1, and argument 0 is not shown.
  CaseStringData data("You found <#1:it;them#>", kEnglishRules);
  EXPECT_EQ(View(data, {"ignored", 2}), "You found them");
}

// Columns: stored text, rules, arguments, the error's message.
struct CaseFailure {
  const char* text;
  const char* rules;
  Args args;
  const char* message;
};

class CaseFailures : public testing::TestWithParam<CaseFailure> {};

TEST_P(CaseFailures, ReachTheCaller) {
  const auto& c = GetParam();
  CaseStringData data(c.text, c.rules);
  try {
    View(data, c.args);
    FAIL() << "no error for " << c.text;
  } catch (const std::exception& e) {
    // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(e.what(), c.message);
  }
}

// In the second row the third rule matches 3 but there are only two forms. In the next two rows
// the tag names an argument that was not passed, and a tag's own argument is not padded. The last
// row finds its form and fails later, in formatting.
INSTANTIATE_TEST_SUITE_P(
    Errors, CaseFailures,
    testing::Values(CaseFailure{"<#0:a;b#>", "^1$;^2$", {3}, "Can't identify case."},
                    CaseFailure{"<#0:a;b#>", "^1$;^2$;^3$", {3}, "Index was outside the bounds of the array."},
                    CaseFailure{"<#1:a;b#>", "^1$;^2$", {1}, "Index was outside the bounds of the array."},
                    CaseFailure{"<#0:a;b#>", "^1$;^2$", {}, "Index was outside the bounds of the array."},
                    CaseFailure{"{0:X} <#0:a;b#>", "^1$;^2$", {1}, "Format specifier was invalid."}));

// Rules are compiled in the constructor, so a bad pattern shows up when the text is loaded and not
// when it is first displayed.
TEST(CaseStringData, RulesThatDoNotCompileAreRefused) {
  EXPECT_THROW(CaseStringData("<#0:a;b#>", "^(1$;^2$"), std::invalid_argument);
}

}  // namespace
