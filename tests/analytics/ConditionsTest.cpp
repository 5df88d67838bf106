// Placeholders and conditions over attributes, and the segments they give.
#include <gtest/gtest.h>

#include "analytics/attribution/AttributeHelper.h"
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/SegmentationManager.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/segmentation/UaSourceAttribute.h"
#include "support/PrefsFixture.h"

namespace {

using namespace Quorvex::UserAttribution::Attributes;
using Quorvex::UserAttribution::Segmentation::SegmentationManager;
using Quorvex::UserAttribution::Segmentation::SegmentData;
using Quorvex::UserAttribution::Segmentation::SegmentGroup;

// Checks how a SegmentationManager turns bracketed placeholders into attribute values, conditions
// into true or false, and groups of conditions into a list of segments. The container owns the
// attributes and the manager is built over it, so a test writes a value through the manager's own
// lookup and then asks the manager to evaluate text that names it. Conditions that cannot be
// evaluated read false and leave an error in the fixture's log, which the tests inspect to tell a
// failed parse from a plain false.
struct Container : IAttributeContainer {
  AttributeMap map;
  AttributeMap& Attributes() override { return map; }
};

class ConditionsTest : public kiln::testing::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    // Bound in mixed case here but looked up in lower case below, so these names also exercise
    // lookup that ignores case.
    AttributeHelper::BindAttribute(container_.map, "Coins", std::make_unique<IntegerAttribute>("Coins"));
    AttributeHelper::BindAttribute(container_.map, "LevelsCount", std::make_unique<IntegerDateAttributeArray>("LevelsCount"));
    AttributeHelper::BindAttribute(container_.map, "DisabledAds", std::make_unique<BooleanAttribute>("DisabledAds"));
    AttributeHelper::BindAttribute(container_.map, "UASource",
                                   std::make_unique<Corvane::Modules::Segmentation::UaSourceAttribute>("UASource"));
    // The manager has to exist before Levels() is called, because that helper reaches the array
    // through it.
    Make({});
    Levels().Values = {6, 0, 3, 9};
  }
  void Make(std::vector<SegmentGroup> groups) {
    // Destroys the old manager before the new one is built; a plain assignment would construct the
    // second while the first was still attached to the same container.
    manager_.reset();
    manager_ = std::make_unique<SegmentationManager>(container_, SegmentData(std::move(groups)));
  }
  IntegerAttribute& Coins() { return *manager_->Get<IntegerAttribute>("coins"); }
  IntegerDateAttributeArray& Levels() { return *manager_->Get<IntegerDateAttributeArray>("levelscount"); }
  StringAttribute& Campaign() { return *manager_->Get<StringAttribute>("uasource.campain"); }
  // CalcAttribute returns a variant, so the value is flattened to a double and whole numbers and
  // averages can share one expected column.
  double Value(const std::string& placeholder) { return AttributeNumber(manager_->CalcAttribute(placeholder)); }
  bool Holds(const std::string& condition) { return manager_->ExecuteCondition(condition); }
  static SegmentGroup Group(std::vector<std::pair<std::string, std::string>> entries) {
    SegmentGroup g;
    for (auto& [condition, segment] : entries) g.Segments.push_back({condition, segment});
    return g;
  }

  // Declared before the manager so that it is destroyed after it, since members go in reverse
  // order.
  Container container_;
  std::unique_ptr<SegmentationManager> manager_;
};

// Columns: placeholder, its value over the buckets 6, 0, 3, 9 (newest first).
TEST_F(ConditionsTest, PlaceholdersPickAttributeOperationAndBuckets) {
  // With 6, 0, 3, 9 the average of three buckets is (6 + 0 + 3) / 3 = 3, and their maximum is 6
  // because the 9 lies in the fourth. Without an operation the buckets are summed, so a count of 2
  // gives 6 + 0 = 6. A count of 0, no count, or one past the end covers all four, giving 18.
  const std::pair<const char*, double> cases[] = {
      {"[levelscount.avg, 3]", 3},   {"[levelscount.sum, 7]", 18}, {"[LevelsCount.SUM,7]", 18},
      {"[levelscount, 2]", 6},       {"[levelscount, 0]", 18},     {"[levelscount]", 18},
      {"[levelscount.max, 3]", 6},   {"[levelscount.min]", 0},     {"[levelscount.count,2]", 2},
      {"[ levelscount . avg , 2 ]", 3}, {"[nothing]", 0},          {"[nothing.sum, 3]", 0}};
  for (const auto& [placeholder, expected] : cases) EXPECT_EQ(Value(placeholder), expected) << placeholder;
  EXPECT_TRUE(std::holds_alternative<int>(manager_->CalcAttribute("[nothing]"))) << "an unknown name is the integer 0";
}

TEST_F(ConditionsTest, ConditionsCompareCombineAndReadUnknownNamesAsZero) {
  Coins().Value = 100;
  EXPECT_TRUE(Holds("[coins] >= 100"));
  Coins().Value = 99;
  EXPECT_FALSE(Holds("[coins] >= 100"));
  // Columns: condition, whether it holds with 99 coins and the buckets above.
  const std::pair<const char*, bool> cases[] = {
      {"[nothing] == 0", true},
      {"[levelscount.sum, 7] >= 10 && [coins] < 500", true},
      {"1 < 2 and [coins] > 5", true},
      {"1 > 2 or not ([coins] > 5)", false},
      {"[coins] > 5 xor [levelscount] > 5", false},
      {"([coins] + 1) / 2 == 50", true},
      {"(2 ^ 3) == 8", true},
      {"[disabledads] == false", true},
      {"![disabledads]", true},
      {"[coins] == [coins]", true},
      {"true", true},
      {"-[coins] < 0", true}};
  // Two rows worth tracing: (99 + 1) / 2 is 50, and the xor is false because both 99 and the
  // bucket sum 18 exceed 5.
  for (const auto& [condition, expected] : cases) EXPECT_EQ(Holds(condition), expected) << condition;
  // Any log entry fails the test, so the rows expected to be false must be evaluated as false and
  // not merely fail to parse.
  for (const auto& e : log_.Entries()) ADD_FAILURE() << e.message;
}

TEST_F(ConditionsTest, AValueFromOutsideStaysOneTextOperand) {
  // Pasted in unquoted, this text would close a parenthesis and add an "or" branch; it has to
  // remain a single string.
  Campaign().Value = "0) || (1";
  EXPECT_FALSE(Holds("[uasource.campain] == 'spring'"));
  EXPECT_TRUE(Holds("[uasource.campain] == '0) || (1'"));
  // A value that looks like a placeholder is not substituted a second time.
  Campaign().Value = "[coins]";
  EXPECT_TRUE(Holds("[uasource.campain] == '[coins]'"));
  EXPECT_FALSE(Holds("[uasource.campain] == 99"));
  EXPECT_TRUE(log_.ContainsError("[Attributes] Condition ['[coins]' == 99] can not be parse"));
}

TEST_F(ConditionsTest, AConditionThatDoesNotParseLogsItsSubstitutedTextAndReadsFalse) {
  Coins().Value = 120;
  // Columns: condition, the substituted text of its log line.
  const std::pair<std::string, std::string> cases[] = {
      {"x > 1 && [coins] > 5", "x > 1 && 120 > 5"},
      {"[coins] >", "120 >"},
      {"[coins] > 5)", "120 > 5)"},
      {"[coins]", "120"},
      {"", ""},
      {"[coins] > [", "120 > ["},
      {"'open", "'open"}};
  for (const auto& [condition, substituted] : cases) {
    // Without this, a line logged by an earlier row could satisfy the check for the current one.
    log_.Clear();
    EXPECT_FALSE(Holds(condition)) << condition;
    EXPECT_TRUE(log_.ContainsError("[Attributes] Condition [" + substituted + "] can not be parse")) << condition;
  }
  EXPECT_TRUE(Holds("[coins] > 5")) << "the next condition still evaluates";
}

TEST_F(ConditionsTest, LengthAndNestingAreBounded) {
  std::string deep(200, '(');
  deep += "true" + std::string(200, ')');
  EXPECT_FALSE(Holds(deep));
  std::string shallow = std::string(10, '(') + "true" + std::string(10, ')');
  EXPECT_TRUE(Holds(shallow));
  // An even number of negations would leave true as true, so a false result shows the chain was
  // rejected rather than evaluated.
  std::string nots(200, '!');
  EXPECT_FALSE(Holds(nots + "true"));
  // Every operand is true, so only the length can make the result false.
  std::string longText = "true";
  while (longText.size() <= Quorvex::UserAttribution::Parse::ParseProvider::kMaxConditionLength) longText += " && true";
  EXPECT_FALSE(Holds(longText));
  EXPECT_TRUE(log_.ContainsError("can not be parse"));
}

TEST_F(ConditionsTest, EachGroupGivesTheSegmentOfItsFirstConditionThatHolds) {
  // The first group skips "1 > 2" and stops at a2, never giving a3. The third and fourth give
  // nothing, and the repeated b1 is kept, so the result follows group order without removing
  // duplicates.
  Make({Group({{"1 > 2", "a1"}, {"1 < 2", "a2"}, {"true", "a3"}}), Group({{"true", "b1"}}),
        Group({{"false", "c1"}, {"", "c2"}}), Group({}), Group({{"[coins] == 0", "b1"}})});
  EXPECT_EQ(manager_->GetSegmentData(), (std::vector<std::string>{"a2", "b1", "b1"}));
  Make({});
  EXPECT_TRUE(manager_->GetSegmentData().empty());
  bool called = false;
  manager_->Initialize([&] { called = true; });
  EXPECT_TRUE(called);
}

}  // namespace
