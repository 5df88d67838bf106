/*
 * Checks the list, array and enum helpers against one small enum and short integer lists. The
 * in-place list shuffle draws from the engine's shared random source, while the array shuffle
 * takes a generator from the caller and does its work only when iterated. The enum tests rely on
 * the member numbers of Suit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/ArrayUtils.h"
#include "foundation/EnumUtils.h"
#include "foundation/ListUtils.h"

namespace probe {
// The numbers are deliberately out of declaration order, so sorting by value (0, 1, 3, 7) gives a
// different list than declaration order, and the zero member isn't the first one.
KILN_ENUM(Suit, int, Spades = 3, Hearts = 0, Clubs = 7, Diamonds = 1)
}  // namespace probe

using Corvane::Utils::ArrayUtils;
using Corvane::Utils::EnumUtils;
using Corvane::Utils::ListUtils;
using probe::Suit;

namespace {

TEST(ListUtils, EnumTextsConvertBothWays) {
  const std::vector<std::string> texts{"Clubs", "Hearts"};
  EXPECT_EQ(ListUtils::ConvertToEnum<Suit>(texts), (std::vector<Suit>{Suit::Clubs, Suit::Hearts}));
  EXPECT_EQ(ListUtils::ConvertToString(std::vector<Suit>{Suit::Spades, Suit::Diamonds}),
            (std::vector<std::string>{"Spades", "Diamonds"}));
  // Matching is case-sensitive, and one bad text fails the whole conversion even though "Clubs" is
  // valid.
  EXPECT_THROW(ListUtils::ConvertToEnum<Suit>({"Clubs", "clubs"}), std::invalid_argument);
}

TEST(ListUtils, ShuffleRandomFollowsTheSharedSeed) {
  std::vector<int> base(20);
  for (int i = 0; i < 20; ++i) base[i] = i;
  auto a = base, b = base;
  kiln::Random::Seed(5);
  ListUtils::ShuffleRandom(a);
  // Seeding again rewinds the shared source, so the second shuffle draws the same numbers as the
  // first.
  kiln::Random::Seed(5);
  ListUtils::ShuffleRandom(b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, base);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, base);
  std::vector<int> empty, one{1};
  ListUtils::ShuffleRandom(empty);
  ListUtils::ShuffleRandom(one);
  EXPECT_EQ(one, std::vector<int>{1});
}

// A range that counts how often it was walked.
struct CountingSource {
  std::vector<int> items;
  // A pointer lets copies of the source share one count, and lets the const begin() raise it.
  int* walks;
  auto begin() const {
    ++*walks;
    return items.begin();
  }
  auto end() const { return items.end(); }
};

TEST(ArrayUtils, ShuffleIsLazyAndProducesEveryItemOnce) {
  int walks = 0;
  CountingSource source{{1, 2, 3, 4, 5, 6}, &walks};
  std::mt19937 generator(9);
  const auto before = generator;
  auto shuffled = ArrayUtils::Shuffle(source, generator);
  EXPECT_EQ(walks, 0);
  EXPECT_EQ(generator, before);  // nothing drawn yet

  std::vector<int> out;
  for (int v : shuffled) out.push_back(v);
  EXPECT_EQ(walks, 1);
  std::vector<int> sorted = out;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, source.items);
}

TEST(ArrayUtils, ShuffleIsDeterministicPerGeneratorAndTakesRvalues) {
  std::mt19937 g1(3), g2(3);
  std::vector<int> a, b;
  // Before C++23 the temporary vector is gone by the loop's first step, so the result has to own
  // the items it was given.
  for (int v : ArrayUtils::Shuffle(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}, g1)) a.push_back(v);
  for (int v : ArrayUtils::Shuffle(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}, g2)) b.push_back(v);
  EXPECT_EQ(a, b);
  std::vector<int> none;
  auto empty = ArrayUtils::Shuffle(none, g1);
  EXPECT_TRUE(empty.begin() == empty.end());
}

TEST(EnumUtils, AllEnumsAreOrderedByNumericValue) {
  EXPECT_EQ(EnumUtils::GetAllEnums<Suit>(), (std::vector<Suit>{Suit::Hearts, Suit::Diamonds, Suit::Spades, Suit::Clubs}));
}

TEST(EnumUtils, ParseFailureLogsAndGivesTheZeroMember) {
  EXPECT_EQ(EnumUtils::GetEnumValue<Suit>("Clubs"), Suit::Clubs);
  // Unlike ListUtils::ConvertToEnum, this lookup doesn't throw on an unknown text: it logs an
  // error and falls back to Hearts, the member numbered 0.
  kiln::LogCapture log;
  EXPECT_EQ(EnumUtils::GetEnumValue<Suit>("Joker"), Suit::Hearts);
  EXPECT_TRUE(log.ContainsError("Enum parse error\nvalue = Joker\nenumType = probe.Suit"));
}

}  // namespace
