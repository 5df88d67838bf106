#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/AnimationCurve.h"

namespace {

using kiln::AnimationCurve;
using kiln::CurveWrapMode;
using kiln::Keyframe;

// The wave a curved label uses by default.
AnimationCurve Wave() { return AnimationCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}}; }

// Columns: time -> value, worked out by hand from the Hermite basis with the auto
// tangents 8, 0, 0, 0, -8 (ends: slope to the neighbour; peaks and trough: the
// slope between the neighbours, flat).
struct Sample {
  float time;
  float value;
};
class WaveSamples : public testing::TestWithParam<Sample> {};

TEST_P(WaveSamples, TheDefaultWavePassesItsKeysAndBendsSmoothlyBetweenThem) {
  EXPECT_NEAR(Wave().Evaluate(GetParam().time), GetParam().value, 1e-5f) << GetParam().time;
}
INSTANTIATE_TEST_SUITE_P(ByHand, WaveSamples,
                         testing::Values(Sample{0, 0}, Sample{0.25f, 2}, Sample{0.5f, 0}, Sample{0.75f, 2},
                                         Sample{1, 0},
                                         // s = 0.5 of (0, 0, m 8) -> (0.25, 2, m 0): -2s^3 + 2s^2 + 2s
                                         Sample{0.125f, 1.25f},
                                         // s = 0.25 of the same segment
                                         Sample{0.0625f, 0.59375f},
                                         // s = 0.5 of a flat-tangent segment 2 -> 0: h00 * 2
                                         Sample{0.375f, 1},
                                         // mirror of 0.0625 on the last segment
                                         Sample{0.9375f, 0.59375f},
                                         // outside: held at the end values
                                         Sample{-0.5f, 0}, Sample{1.5f, 0}));

TEST(AnimationCurveTest, TheAutoTangentsAreTheNeighbourSlopes) {
  const AnimationCurve wave = Wave();
  const auto& keys = wave.Keys();
  std::vector<float> tangents;
  for (const Keyframe& k : keys) {
    EXPECT_EQ(k.inTangent, k.outTangent);
    tangents.push_back(k.outTangent);
  }
  EXPECT_EQ(tangents, (std::vector<float>{8, 0, 0, 0, -8}));
}

// Columns: the two keys with their tangents, time -> value (by hand).
struct Segment {
  Keyframe a, b;
  float time;
  float value;
};
class GivenTangents : public testing::TestWithParam<Segment> {};

TEST_P(GivenTangents, ASegmentFollowsTheHermiteBasisWithTheKeysOwnTangents) {
  AnimationCurve curve;
  curve.AddKey(GetParam().a);
  curve.AddKey(GetParam().b);
  EXPECT_NEAR(curve.Evaluate(GetParam().time), GetParam().value, 1e-6f);
}
INSTANTIATE_TEST_SUITE_P(ByHand, GivenTangents,
                         testing::Values(
                             // flat ends: smoothstep 3s^2 - 2s^3
                             Segment{{0, 0, 0, 0}, {1, 1, 0, 0}, 0.5f, 0.5f},
                             Segment{{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f},
                             // tangents equal to the chord's slope: a straight line
                             Segment{{0, 0, 1, 1}, {1, 1, 1, 1}, 0.3f, 0.3f},
                             // a span of 2: tangents are per unit of time, not per span
                             Segment{{0, 0, 2, 2}, {2, 4, 2, 2}, 0.5f, 1},
                             Segment{{0, 0, 0, 0}, {2, 4, 0, 0}, 1, 2},
                             // out tangent of the first, in tangent of the second count
                             Segment{{0, 0, 99, 1}, {1, 1, 1, 99}, 0.7f, 0.7f},
                             // a steep start overshoots: s=0.5, h10 * 4 + h01 * 0 = 0.5
                             Segment{{0, 0, 0, 4}, {1, 0, 0, 0}, 0.5f, 0.5f}));

TEST(AnimationCurveTest, AutoKeysFollowKeysAddedLaterButGivenTangentsStay) {
  AnimationCurve curve{{0, 0}, {1, 0}};
  EXPECT_EQ(curve.Evaluate(0.25f), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 1), 1);
  EXPECT_EQ(curve.Keys()[0].outTangent, 2);
  EXPECT_EQ(curve.Keys()[2].inTangent, -2);
  // s = 0.5 of (0, 0, m 2) -> (0.5, 1, m 0) over 0.5: h10 * 1 + h01 * 1
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.625f, 1e-6f);

  AnimationCurve fixed;
  fixed.AddKey(Keyframe{0, 0, 0, 0});
  fixed.AddKey(2, 4);
  fixed.AddKey(4, 0);
  EXPECT_EQ(fixed.Keys()[0].outTangent, 0);
  EXPECT_EQ(fixed.Keys()[1].outTangent, 0);
  EXPECT_EQ(fixed.Keys()[2].inTangent, -2);
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrderAndASecondKeyAtATimeIsRefused) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 5), 0);
  EXPECT_EQ(curve.AddKey(0.5f, 7), 1);
  EXPECT_EQ(curve.AddKey(0.5f, 100), -1);
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::infinity(), 1), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Keys()[0].time, 0);
  EXPECT_EQ(curve.Keys()[1].value, 7);
  EXPECT_EQ(curve.Keys()[2].time, 1);
}

TEST(AnimationCurveTest, AnEmptyCurveIsZeroAndASingleKeyIsItsValueEverywhere) {
  AnimationCurve none;
  EXPECT_EQ(none.Evaluate(0.5f), 0);
  AnimationCurve one{{0.5f, 3}};
  EXPECT_EQ(one.Keys()[0].outTangent, 0);
  for (float t : {-10.0f, 0.5f, 10.0f}) EXPECT_EQ(one.Evaluate(t), 3);
}

// Columns: pre wrap, post wrap, time -> value of the line (0, 0) -> (1, 1).
struct WrapRow {
  CurveWrapMode pre, post;
  float time;
  float value;
};
class Wrapping : public testing::TestWithParam<WrapRow> {};

TEST_P(Wrapping, OutsideTheKeysTheWrapModesDecide) {
  AnimationCurve line;
  line.AddKey(Keyframe{0, 0, 1, 1});
  line.AddKey(Keyframe{1, 1, 1, 1});
  line.preWrapMode = GetParam().pre;
  line.postWrapMode = GetParam().post;
  EXPECT_NEAR(line.Evaluate(GetParam().time), GetParam().value, 1e-5f) << GetParam().time;
}
INSTANTIATE_TEST_SUITE_P(
    Modes, Wrapping,
    testing::Values(WrapRow{CurveWrapMode::Clamp, CurveWrapMode::Clamp, -3, 0},
                    WrapRow{CurveWrapMode::Clamp, CurveWrapMode::Clamp, 7.5f, 1},
                    WrapRow{CurveWrapMode::Loop, CurveWrapMode::Loop, 1.25f, 0.25f},
                    WrapRow{CurveWrapMode::Loop, CurveWrapMode::Loop, -0.25f, 0.75f},
                    WrapRow{CurveWrapMode::PingPong, CurveWrapMode::PingPong, 1.25f, 0.75f},
                    WrapRow{CurveWrapMode::PingPong, CurveWrapMode::PingPong, 2.25f, 0.25f},
                    WrapRow{CurveWrapMode::PingPong, CurveWrapMode::PingPong, -0.25f, 0.25f},
                    // each side has its own mode
                    WrapRow{CurveWrapMode::Loop, CurveWrapMode::Clamp, 1.25f, 1},
                    WrapRow{CurveWrapMode::Clamp, CurveWrapMode::Loop, -0.25f, 0},
                    // an endless time is held at the end whatever the mode
                    WrapRow{CurveWrapMode::Loop, CurveWrapMode::Loop, std::numeric_limits<float>::infinity(), 1},
                    WrapRow{CurveWrapMode::PingPong, CurveWrapMode::PingPong,
                            -std::numeric_limits<float>::infinity(), 0}));

}  // namespace
