/*
 * Checks small value types and constants: grid cells with their hash and text form, fixed game
 * constants, and direction flags with their vectors. Directions can be combined as flags, but only
 * a single one maps to a vector; None and a combination such as Up with Left give zero.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "foundation/Consts.h"
#include "foundation/Direction.h"
#include "foundation/IntVector2.h"
#include "foundation/MinMaxValues.h"
#include "foundation/VectorHelper.h"

using Corvane::Utils::Consts;
using Corvane::Utils::KilnData::Direction;
using Corvane::Utils::KilnData::VectorHelper;
using Quorvex::Utils::IntVector2;

namespace {

TEST(IntVector2, MatrixPositionIsRowAndColumn) {
  // The second argument is the row width: index 7 in rows of 3 is row 7 / 3 = 2 and column 7 % 3 =
  // 1.
  EXPECT_EQ(IntVector2::MatrixPosition(7, 3), IntVector2(2, 1));
  EXPECT_EQ(IntVector2::MatrixPosition(0, 5), IntVector2(0, 0));
  EXPECT_EQ(IntVector2::MatrixPosition(4, 5), IntVector2(0, 4));
  EXPECT_EQ(IntVector2(), IntVector2(0, 0));
}

TEST(IntVector2, EqualityHashAndText) {
  EXPECT_NE(IntVector2(1, 2), IntVector2(2, 1));
  // Here 3 * 397 = 1191, and 1191 ^ 5 = 1186. Multiplying only one part keeps swapped pairs such
  // as (1, 2) and (2, 1) from sharing a hash.
  EXPECT_EQ(IntVector2(3, 5).GetHashCode(), 5 ^ (3 * 397));
  EXPECT_EQ(IntVector2(-1, 0).GetHashCode(), -397);
  EXPECT_EQ(IntVector2(2, -3).ToString(), "(2, -3)");
  // The repeated cell is stored once, which needs the hash and the equality to agree.
  std::unordered_set<IntVector2> cells{IntVector2(1, 1), IntVector2(1, 1), IntVector2(0, 1)};
  EXPECT_EQ(cells.size(), 2u);
}

TEST(Consts, Values) {
  EXPECT_EQ(Consts::kMaxTryWrongWordCount, 1);
  EXPECT_EQ(Consts::kMinExtraWordLength, 3);
  EXPECT_EQ(Consts::DirectionSteps()[4], IntVector2(1, 1));
  EXPECT_EQ(Consts::DirectionSteps()[7], IntVector2(-1, -1));
  EXPECT_EQ(Consts::DictionariesVersion().at("en"), 3);
  EXPECT_EQ(Consts::DictionariesVersion().at("pt"), 1);
  EXPECT_EQ(Consts::DictionariesVersion().size(), 7u);
}

// direction, vector.
const std::pair<Direction, kiln::Vector3> kVectors[] = {
    {Direction::Up, {0, 1, 0}},     {Direction::Down, {0, -1, 0}}, {Direction::Left, {-1, 0, 0}},
    {Direction::Right, {1, 0, 0}},  {Direction::None, {0, 0, 0}},  {Direction::Up | Direction::Left, {0, 0, 0}},
};

TEST(VectorHelper, SingleDirectionsOnly) {
  for (const auto& [direction, vector] : kVectors) {
    SCOPED_TRACE(kiln::EnumName(direction));
    EXPECT_EQ(VectorHelper::GetVector3(direction), vector);
    EXPECT_EQ(VectorHelper::GetVector2(direction), vector.XY());
  }
}

TEST(Direction, FlagsCombine) {
  const Direction both = Direction::Up | Direction::Right;
  // The value 9 is 1 + 8, two separate bits, so either flag can be tested without the other
  // getting in the way.
  EXPECT_EQ(static_cast<int>(both), 9);
  EXPECT_TRUE(Corvane::Utils::KilnData::HasFlag(both, Direction::Right));
  EXPECT_FALSE(Corvane::Utils::KilnData::HasFlag(both, Direction::Down));
}

}  // namespace
