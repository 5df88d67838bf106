/*
 * Checks weighted picking from a list, first by an explicit position in [0, 1] and then by the
 * engine's random source. The shared OneAndThree list has a total weight of 4, which keeps the
 * expected split easy to work out, and the removal test follows that total down to zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/Random.h"
#include "foundation/RangeList.h"

using Corvane::Utils::RangeList;

namespace {

RangeList<std::string> OneAndThree() {
  RangeList<std::string> list;
  list.Add(1, "light");
  list.Add(3, "heavy");
  return list;
}

// time, picked: weights 1 and 3 split [0, 1] at 0.25.
const std::pair<float, const char*> kPicks[] = {
    {0.0f, "light"}, {0.2499f, "light"}, {0.25f, "heavy"}, {0.6f, "heavy"}, {1.0f, "heavy"},
};

TEST(RangeList, TimePicksByCumulativeWeight) {
  auto list = OneAndThree();
  for (const auto& [time, picked] : kPicks) {
    SCOPED_TRACE(time);
    EXPECT_EQ(list.Evaluate(time, false), picked);
  }
  EXPECT_EQ(list.Count(), 2u);
}

TEST(RangeList, TimeOnePicksTheLastEntry) {
  RangeList<int> list;
  for (int i = 1; i <= 5; ++i) list.Add(i, i);
  EXPECT_EQ(list.Evaluate(1.0f, false), 5);
}

TEST(RangeList, RemovalDropsTheWeightAndTheEntry) {
  auto list = OneAndThree();
  // Position 0.5 lies past the 0.25 boundary, so the heavy entry goes and takes its weight along:
  // 4 - 3 = 1.
  EXPECT_EQ(list.Evaluate(0.5f, true), "heavy");
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.WeightSum(), 1);
  EXPECT_EQ(list.Evaluate(1.0f, true), "light");
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.WeightSum(), 0);
}

TEST(RangeList, ZeroWeightIsIgnored) {
  auto list = OneAndThree();
  list.Add(0, "never");
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.WeightSum(), 4);
}

TEST(RangeList, EmptyListThrowsOutOfRange) {
  RangeList<int> list;
  EXPECT_THROW(list.Evaluate(0.5f, false), std::out_of_range);
  EXPECT_THROW(list.Evaluate(false), std::out_of_range);
}

TEST(RangeList, RandomPicksFollowTheWeights) {
  // The fixed seed makes the 4000 draws repeatable. The expected share is 3 / 4, and the tolerance
  // accepts 2880 to 3120 heavy picks.
  kiln::Random::Seed(2024);
  auto list = OneAndThree();
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[list.Evaluate(false)];
  EXPECT_NEAR(counts["heavy"] / 4000.0, 0.75, 0.03);
}

}  // namespace
