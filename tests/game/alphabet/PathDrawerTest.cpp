#include <gtest/gtest.h>

#include "game/alphabet/PathDrawer.h"

namespace {

using Corvane::Screens::Game::Alphabet::PathDrawer;
using kiln::Vector3;

TEST(PathDrawerCurve, FewerThanTwoPointsDrawNothing) {
  EXPECT_TRUE(PathDrawer::BuildCurve({}, 20).empty());
  EXPECT_TRUE(PathDrawer::BuildCurve({{1, 2, 0}}, 20).empty());
}

TEST(PathDrawerCurve, EachSegmentHasItsSamplesAndTheCurvePassesThroughEveryPoint) {
  const std::vector<Vector3> points = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  const auto curve = PathDrawer::BuildCurve(points, 20);
  ASSERT_EQ(curve.size(), 40u);
  EXPECT_EQ(curve.front(), points[0]);
  EXPECT_EQ(curve[19], points[1]);
  EXPECT_EQ(curve[20], points[1]);
  EXPECT_EQ(curve.back(), points[2]);
  // The first segment bends towards the third point: its outgoing handle is
  // point 1 minus a fifth of the way from point 0 to point 2.
  EXPECT_GT(curve[10].x, 0);
  EXPECT_LT(curve[10].y, 0.01f);
}

TEST(PathDrawerCurve, TwoPointsGiveAStraightLine) {
  const auto curve = PathDrawer::BuildCurve({{0, 0, 0}, {0, 50, 0}}, 5);
  ASSERT_EQ(curve.size(), 5u);
  for (const auto& p : curve) EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(curve.back().y, 50);
}

}  // namespace
