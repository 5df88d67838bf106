// The attribute library: kinds, storage under "attribute_key_...", day buckets and
// their roll-over, statistics, clamps and typed lookup by dotted name.
#include <gtest/gtest.h>

#include "analytics/attribution/AttributeHelper.h"
#include "analytics/attribution/AttributeProvider.h"
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/CompositeDateAttributeArray.h"
#include "analytics/attribution/DoubleAttribute.h"
#include "analytics/attribution/DoubleDateAttributeArray.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/attribution/IntegerTemporaryAttribute.h"
#include "analytics/attribution/StringAttribute.h"
#include "analytics/segmentation/RewardedAttribute.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PrefsDataService.h"
#include "support/PrefsFixture.h"

namespace {

using namespace Quorvex::UserAttribution::Attributes;
using Corvane::Modules::Segmentation::RewardedAttribute;
using kiln::PlayerPrefs;

// Midnight UTC, while the clock in SetUp stands at 15:00. A CurrentDate equal to this shows that a
// series keeps the day without the time.
const kiln::DateTime kToday(2024, 3, 10, kiln::DateTimeKind::Utc);

// The smallest container a provider can work on: a bare map that the tests fill through
// BindAttribute.
struct Container : IAttributeContainer {
  AttributeMap map;
  AttributeMap& Attributes() override { return map; }
};

class AttributesTest : public kiln::testing::PrefsFixture {
 protected:
  void SetUp() override {
    PrefsFixture::SetUp();
    clock_.SetUtcNow(kToday.AddHours(15));
  }
  // Stores a series as the library would have written it `daysAgo` days back.
  void StoreSeries(const std::string& key, const std::string& text, int daysAgo) {
    // The key is used as given, so callers pass it in lower case: the series named "LevelsCount"
    // lives under "levelscount".
    PlayerPrefs::SetString("attribute_key_" + key + "_value", text);
    // A negative daysAgo gives a date in the future: -2 stores 12 March.
    service_.SetDateTime("attribute_key_" + key + "_date", kToday.AddDays(-daysAgo));
  }
  static double Number(const AttributeValue& v) { return AttributeNumber(v); }

  Quorvex::DataServices::Implementation::PrefsDataService service_;
};

TEST_F(AttributesTest, AFirstStartReadsDefaultsAndWritesNothingUntilTheFirstChange) {
  IntegerAttribute coins("Coins");
  BooleanAttribute ads("DisabledAds");
  StringAttribute device("DeviceId");
  DoubleAttribute life("LifeTime");
  IntegerDateAttributeArray levels("LevelsCount");
  for (IAttribute* a : std::initializer_list<IAttribute*>{&coins, &ads, &device, &life, &levels}) a->Initialize(&service_);
  EXPECT_EQ(coins.Value, 0);
  EXPECT_FALSE(ads.Value);
  EXPECT_EQ(device.Value, "");
  EXPECT_EQ(life.Value, 0.0);
  // With nothing stored, a series still reads as one zero bucket for today. That bucket exists in
  // memory only, as the missing keys below show.
  EXPECT_EQ(levels.Values, std::vector<int>{0});
  EXPECT_EQ(levels.CurrentDate, kToday);
  EXPECT_FALSE(PlayerPrefs::HasKey("attribute_key_levelscount_value"));
  EXPECT_FALSE(PlayerPrefs::HasKey("attribute_key_levelscount_date"));
  EXPECT_FALSE(PlayerPrefs::HasKey("attribute_key_coins_value"));

  // The first change writes the date together with the value; without the date, a later run could
  // not tell how many days have passed.
  levels.Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_levelscount_value"), "[1]");
  EXPECT_TRUE(PlayerPrefs::HasKey("attribute_key_levelscount_date"));
  coins.Apply(5);
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_coins_value"), "5");
}

TEST_F(AttributesTest, SeriesAreStoredAsTheirJsonTextNewestFirst) {
  IntegerDateAttributeArray levels("LevelsCount");
  CompositeDateAttributeArray sessions("Sessions");
  DoubleDateAttributeArray revenue("Revenue");
  levels.Initialize(&service_);
  sessions.Initialize(&service_);
  revenue.Initialize(&service_);
  // Assigned directly, which sets up two buckets without writing. Apply then adds to the first
  // one, today's: 4 + 2 gives [6,0].
  levels.Values = {4, 0};
  levels.Apply(2);
  // A composite bucket holds a count and a total, stored as Key and Value: a count of 2 with a
  // total of 10.
  sessions.Apply(2, 10);
  // The stored text has to stay the short 0.1, without the extra digits of its binary value.
  revenue.Apply(0.1);
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_levelscount_value"), "[6,0]");
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_sessions_value"), "[{\"Key\":2,\"Value\":10}]");
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_revenue_value"), "[0.1]");
}

// Columns: fill empty days, days since the stored date, the stored list, the list read.
struct RollOverCase {
  // Decides whether skipped days get buckets of their own. Three days on, [5,1] becomes
  // {0,0,0,5,1} with it and {0,5,1} without.
  bool fillEmpty;
  int daysAgo;
  std::string stored;
  std::vector<int> expected;
};

class RollOver : public AttributesTest, public ::testing::WithParamInterface<RollOverCase> {};

TEST_P(RollOver, ASeriesGainsItsBucketsOnlyWhenRead) {
  const auto& c = GetParam();
  StoreSeries("levelscount", c.stored, c.daysAgo);
  IntegerDateAttributeArray levels("LevelsCount", c.fillEmpty);
  levels.Initialize(&service_);
  EXPECT_EQ(levels.Values, c.expected);
  // With the clock set back the series keeps its stored date: for daysAgo -2 that is 12 March, two
  // days after today.
  EXPECT_EQ(levels.CurrentDate, c.daysAgo < 0 ? kToday.AddDays(-c.daysAgo) : kToday);
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_levelscount_value"), c.stored) << "reading writes nothing";
}

// In the row with "[5," the unreadable text counts as one zero bucket, and the day that has passed
// adds another, hence {0,0}.
INSTANTIATE_TEST_SUITE_P(Table, RollOver,
                         ::testing::Values(RollOverCase{true, 3, "[5,1]", {0, 0, 0, 5, 1}},
                                           RollOverCase{false, 3, "[5,1]", {0, 5, 1}},
                                           RollOverCase{true, 0, "[5,1]", {5, 1}},
                                           RollOverCase{false, 0, "[5,1]", {5, 1}},
                                           // The device clock set back: nothing moves.
                                           RollOverCase{true, -2, "[5,1]", {5, 1}},
                                           // A stored text that is not a list reads as missing.
                                           RollOverCase{false, 1, "[5,", {0, 0}},
                                           RollOverCase{false, 0, "", {0}}));

TEST_F(AttributesTest, ARolledOverSeriesKeepsTheNewestNinetyBuckets) {
  std::string text = "[";
  // Builds [1,2,...,90], a series already at its limit, so that a single new day pushes it over.
  for (int i = 1; i <= 90; ++i) text += std::to_string(i) + (i < 90 ? "," : "]");
  StoreSeries("levelscount", text, 1);
  IntegerDateAttributeArray levels("LevelsCount");
  levels.Initialize(&service_);
  ASSERT_EQ(levels.Values.size(), 90u);
  EXPECT_EQ(levels.Values.front(), 0);
  EXPECT_EQ(levels.Values[1], 1);
  // One new bucket makes 91, so the last, 90, goes: the list reads 0, 1, ..., 89.
  EXPECT_EQ(levels.Values.back(), 89) << "the oldest bucket is dropped";
}

TEST_F(AttributesTest, SeriesStatisticsAndClamps) {
  IntegerDateAttributeArray levels("LevelsCount");
  // No Initialize here: the statistics work on Values alone and need no data service.
  levels.Values = {4, 0, 2};
  EXPECT_EQ(Number(levels.Avg()), 2);
  EXPECT_EQ(Number(levels.Count()), 3);
  EXPECT_EQ(Number(levels.Get()), 6) << "Get of a series is its Sum";
  EXPECT_EQ(Number(levels.Min()), 0);
  EXPECT_EQ(Number(levels.Max()), 4);
  EXPECT_TRUE(std::holds_alternative<double>(levels.Count())) << "series statistics are doubles";
  // Clamp keeps the newest buckets: two of {4,0,2} sum to 4. A limit longer than the series, or 0,
  // leaves all three.
  EXPECT_EQ(Number(levels.Clamp(2)->Sum()), 4);
  EXPECT_EQ(Number(levels.Clamp(7)->Count()), 3);
  EXPECT_EQ(Number(levels.Clamp(0)->Count()), 3);
  EXPECT_EQ(levels.Values.size(), 3u) << "a clamp copies";
}

// Each bucket is a pair of count and total. Get and Avg divide the summed totals by the summed
// counts, here 10 / 2 = 5, while Min and Max compare the averages of the buckets.
TEST_F(AttributesTest, CompositeStatisticsSkipEmptyBucketsInMinAndMax) {
  CompositeDateAttributeArray sessions("Sessions");
  sessions.Values = {{2, 10}, {0, 0}};
  EXPECT_EQ(Number(sessions.Sum()), 10);
  EXPECT_EQ(Number(sessions.Count()), 2);
  EXPECT_EQ(Number(sessions.Get()), 5);
  EXPECT_EQ(Number(sessions.Avg()), 5);
  // Stays 5 although the second bucket is empty; counting that bucket as 0 would pull the minimum
  // down.
  EXPECT_EQ(Number(sessions.Min()), 5);
  EXPECT_EQ(Number(sessions.Max()), 5);
  sessions.Values = {{0, 0}};
  EXPECT_EQ(Number(sessions.Min()), 0) << "no bucket with a count: 0, not NaN";
  EXPECT_EQ(Number(sessions.Max()), 0);
  EXPECT_EQ(Number(sessions.Avg()), 0);
}

TEST_F(AttributesTest, ATemporaryAttributeStartsAtItsValueEveryRunAndStoresNothing) {
  // Left in the store under the attribute's key, to show that Initialize does not read it and that
  // later changes do not overwrite it.
  PlayerPrefs::SetString("attribute_key_shoptime_value", "40");
  IntegerTemporaryAttribute shopTime("ShopTime", 0);
  shopTime.Initialize(&service_);
  EXPECT_EQ(shopTime.Value, 0);
  shopTime.Apply(7);
  // SetValue replaces where Apply changes: after Apply(7) the result is 9, not 16.
  shopTime.SetValue(9);
  EXPECT_EQ(shopTime.Value, 9);
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_shoptime_value"), "40");
}

// Runs lookups over a plain value, a series and a group. The tests do not initialize these
// attributes themselves, yet changes to them reach the store, so the provider has to connect them
// to the service.
class LookupTest : public AttributesTest {
 protected:
  void SetUp() override {
    AttributesTest::SetUp();
    AttributeHelper::BindAttribute(container_.map, "Coins", std::make_unique<IntegerAttribute>("Coins"));
    AttributeHelper::BindAttribute(container_.map, "LevelsCount", std::make_unique<IntegerDateAttributeArray>("LevelsCount"));
    AttributeHelper::BindAttribute(container_.map, "Rewarded", std::make_unique<RewardedAttribute>("Rewarded"));
    provider_ = std::make_unique<AttributeProvider>(service_, container_);
  }
  // Declared before the provider and so destroyed after it, which keeps the container alive for as
  // long as the provider exists.
  Container container_;
  std::unique_ptr<AttributeProvider> provider_;
};

TEST_F(LookupTest, DottedNamesFindGroupChildrenStoredUnderTheGroupsKey) {
  auto* a = provider_->Get<IntegerDateAttributeArray>("Rewarded.Didera");
  // The same child in lower case: both lookups must return the same object, not two copies with
  // separate values.
  auto* b = provider_->Get<IntegerDateAttributeArray>("rewarded.didera");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Key, "rewarded.didera");
  a->Increment();
  EXPECT_EQ(PlayerPrefs::GetString("attribute_key_rewarded.didera_value"), "[1]");
  EXPECT_EQ(provider_->Get<IAttributeObject>(".coins"), nullptr) << "a path that begins with a dot";
  EXPECT_EQ(provider_->Get<IAttributeObject>("nothing"), nullptr);
  EXPECT_EQ(provider_->Get<IAttributeObject>("rewarded.nothing"), nullptr);
  // A path that runs on past a series of another kind gives null, whereas naming an attribute of
  // the wrong kind directly throws, as "coins" does below.
  EXPECT_EQ(provider_->Get<IntegerAttribute>("levelscount.anything"), nullptr) << "a series of another kind";
  // Once a series of the requested kind is found, the rest of the path is ignored, so
  // ".sum.whatever" still yields the series itself.
  EXPECT_EQ(provider_->Get<IntegerDateAttributeArray>("LevelsCount.sum.whatever"),
            provider_->Get<IntegerDateAttributeArray>("levelscount"));
  EXPECT_THROW(provider_->Get<IntegerDateAttributeArray>("coins"), InvalidAttributeCast);
  EXPECT_THROW(provider_->Get<IntegerDateAttributeArray>("coins.sum"), std::runtime_error);
  // Names are compared without regard to case, so "COINS" collides with the "Coins" bound in
  // SetUp.
  EXPECT_THROW(AttributeHelper::BindAttribute(container_.map, "COINS", std::make_unique<IntegerAttribute>("x")),
               std::logic_error);
}

TEST_F(LookupTest, AddingUnderATakenNameKeepsTheExistingAttributeAndReadsNothing) {
  auto* coins = provider_->Get<IntegerAttribute>("coins");
  // Memory holds 12 and the store 99, so a read during Add would show up as 99.
  coins->Value = 12;
  PlayerPrefs::SetString("attribute_key_coins_value", "99");
  EXPECT_EQ(provider_->Add("coins", std::make_unique<IntegerAttribute>("coins")), coins);
  EXPECT_EQ(coins->Value, 12);
  // The name is taken by an integer attribute, which cannot be returned as a boolean one, so the
  // caller gets null.
  EXPECT_EQ(provider_->Add("coins", std::make_unique<BooleanAttribute>("coins")), nullptr);
  PlayerPrefs::SetString("attribute_key_extra_value", "[3]");
  auto* extra = provider_->Add("extra", std::make_unique<IntegerDateAttributeArray>("extra"));
  EXPECT_EQ(extra->Values, std::vector<int>{3}) << "a new attribute reads its stored value at once";
}

// A group stores no series of its own here; its value is the sum over its children, worked out
// from what they hold at the time.
TEST_F(LookupTest, AGroupsValueAndItsClampFollowItsChildren) {
  auto* didera = provider_->Get<IntegerDateAttributeArray>("rewarded.didera");
  auto* shop = provider_->Get<IntegerDateAttributeArray>("rewarded.shop");
  didera->Values = {1, 2, 3};
  shop->Values = {4};
  auto* rewarded = provider_->Get("rewarded");
  // The children add up to 1 + 2 + 3 + 4 = 10. Count is 1 and Max is 10 because the group acts as
  // a single value.
  EXPECT_EQ(Number(rewarded->Get()), 10);
  EXPECT_EQ(Number(rewarded->Count()), 1);
  // The clamp applies to each child before summing: {1,2} and {4} give 7. Clamping the joined list
  // would give only 3.
  EXPECT_EQ(Number(rewarded->Clamp(2)->Get()), 7);
  EXPECT_EQ(Number(provider_->Operate(*rewarded, AttributeOperation::Max)), 10);
}

}  // namespace
