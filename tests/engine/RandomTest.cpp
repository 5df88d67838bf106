/*
 * Checks a shared seeded random generator and the named streams that follow its seed. The state is
 * static, so a drawn value depends on the draws made since the last Seed, and tests seed first
 * wherever values are compared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"

using kiln::Random;

namespace {

std::vector<int> Draws(uint32_t seed) {
  Random::Seed(seed);
  std::vector<int> out;
  for (int i = 0; i < 20; ++i) out.push_back(Random::Range(0, 1000));
  return out;
}

TEST(Random, SameSeedGivesSameDraws) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, IntegerRangeExcludesMax) {
  Random::Seed(1);
  std::vector<int> draws;
  for (int i = 0; i < 12; ++i) draws.push_back(Random::Range(-2, 3));
  // Pins the exact sequence for seed 1, so a change of algorithm or of range mapping fails here.
  // Values run from -2 to 2; 3 is excluded.
  EXPECT_EQ(draws, (std::vector<int>{0, 2, 1, 2, -2, -2, -1, 2, -2, -1, -2, -1}));
}

TEST(Random, ANamedStreamFollowsTheSeedAndLeavesTheSharedDrawsAlone) {
  Random::Seed(5);
  const auto shared = Random::Generator()();
  Random::Seed(5);
  std::vector<int> wheel;
  for (int i = 0; i < 6; ++i) wheel.push_back(Random::Range(Random::Stream("Wheel"), 0, 100));
  // Six stream draws came after the reseed, yet this must still be the first shared draw.
  EXPECT_EQ(Random::Generator()(), shared);
  EXPECT_EQ(wheel, (std::vector<int>{17, 40, 20, 77, 1, 23}));
  // Another name is another stream; a new seed restarts every stream.
  EXPECT_NE(Random::Stream("Wheel")(), Random::Stream("Gifts")());
  Random::Seed(5);
  EXPECT_EQ(Random::Range(Random::Stream("Wheel"), 0, 100), wheel.front());
  EXPECT_EQ(&Random::Stream("Wheel"), &Random::Stream("Wheel"));
}

TEST(Random, EmptyOrReversedIntegerRangeGivesMin) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 1), 5);
  Random::Seed(3);
  for (int i = 0; i < 100; ++i) {
    // The span is wider than an int can hold, so computing max - min in int would overflow.
    int v = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random::Seed(7);
  for (int i = 0; i < 2000; ++i) {
    float v = Random::Range(-1.5f, 2.5f);
    EXPECT_GE(v, -1.5f);
    EXPECT_LE(v, 2.5f);
    float w = Random::Value();
    EXPECT_GE(w, 0.0f);
    EXPECT_LE(w, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, GeneratorIsTheSharedOne) {
  Random::Seed(99);
  auto first = Random::Generator()();
  Random::Seed(99);
  EXPECT_EQ(Random::Generator()(), first);
}

}  // namespace
