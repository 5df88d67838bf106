/*
 * Checks the table that maps keys to texts for one language. A text with tagged forms becomes case
 * data only if the table also holds a rules entry, and those rules later choose the form for an
 * argument. The tests build small tables from pairs and look at the type, order and value of the
 * entries, including ones replaced through SetKey.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/localization/CaseStringData.h"
#include "foundation/localization/LanguageData.h"
#include "foundation/localization/SimpleStringData.h"
#include "LocalizationFixtures.h"

namespace {

using Extensions::Localization::CaseStringData;
using Extensions::Localization::FormatArg;
using Extensions::Localization::LanguageData;
using Extensions::Localization::SimpleStringData;
using localization_testing::kRulesKey;
using localization_testing::Table;

// A key that Find answers with null also gives false, as casting a null pointer gives null.
bool IsCase(const LanguageData& table, std::string_view key) {
  return dynamic_cast<const CaseStringData*>(table.Find(key)) != nullptr;
}

TEST(LanguageData, TaggedTextsBecomeCaseDataOnlyWhenTheLanguageHasRules) {
  // The rules stand after the tagged text, so the outcome must not depend on the order of the
  // source. The rules entry itself stays a plain text.
  auto withRules = Table({{"Count", "{0} <#0:a;b#>"}, {kRulesKey, "^1$;.*"}, {"Plain", "text"}});
  EXPECT_TRUE(IsCase(*withRules, "Count"));
  EXPECT_FALSE(IsCase(*withRules, "Plain"));
  EXPECT_FALSE(IsCase(*withRules, kRulesKey));

  auto withoutRules = Table({{"Count", "{0} <#0:a;b#>"}});
  EXPECT_FALSE(IsCase(*withoutRules, "Count"));
  EXPECT_EQ(withoutRules->Find("Count")->GetValue(), "{0} <#0:a;b#>");
}

// The second b overwrites the value but keeps the first position, so the keys read b, a.
TEST(LanguageData, KeepsTheSourceOrderAndReplacesDuplicatesInPlace) {
  auto table = Table({{"b", "1"}, {"a", "2"}, {"b", "3"}});
  EXPECT_EQ(table->Keys(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(table->GetRaw("b"), "3");
}

TEST(LanguageData, MissingKeysReadAsTheKeyInBrackets) {
  auto table = Table({{"Here", "text"}});
  EXPECT_TRUE(table->Has("Here"));
  EXPECT_FALSE(table->Has("Key.Name"));
  EXPECT_EQ(table->GetRaw("Key.Name"), "[Key.Name]");
  auto missing = table->Get("Key.Name");
  ASSERT_NE(dynamic_cast<const SimpleStringData*>(missing.get()), nullptr);
  EXPECT_EQ(missing->GetValue(), "[Key.Name]");
  EXPECT_EQ(table->Get("Here")->GetValue(), "text");
}

TEST(LanguageData, SetKeyUsesTheTablesOwnRules) {
  auto table = Table({{"First", "x"}, {"Second", "y"}});
  table->SetKey(kRulesKey, "First", "{0} <#0:a;b#>");
  EXPECT_FALSE(IsCase(*table, "First")) << "no rules yet";

  // The pattern list has one rule for each form, in order. For 2 the first, ^1$, does not match
  // and the second does, so the text uses its second form, many. The new key goes to the end,
  // while First keeps its place when it is set again.
  table->SetKey(kRulesKey, kRulesKey, "^1$;^(?!1$)");
  table->SetKey(kRulesKey, "First", "{0} <#0:one;many#>");
  ASSERT_TRUE(IsCase(*table, "First"));
  std::vector<FormatArg> args{2};
  EXPECT_EQ(table->Find("First")->GetView(args), "2 many");
  EXPECT_EQ(table->Keys(), (std::vector<std::string>{"First", "Second", kRulesKey}));
}

TEST(LanguageData, RulesThatDoNotCompileAreRefusedWhenAFormIsFirstChosen) {
  // The rules compile on the first choice of a form, off the load of the table.
  auto table = Table({{kRulesKey, "[unclosed"}, {"Count", "<#0:a#>"}, {"Plain", "text"}});
  // A plain text needs no rules, so the broken ones do not disturb it.
  EXPECT_EQ(table->Find("Plain")->GetValue(), "text");
  std::vector<FormatArg> args{1};
  EXPECT_THROW(table->Find("Count")->GetView(args), std::invalid_argument);
  EXPECT_THROW(table->Find("Count")->GetView(args), std::invalid_argument) << "refused at every choice";
}

}  // namespace
