// What tweens write: properties, relative and from values, eases, loops, rotation,
// punch, counting and per-update callbacks.
#include <cmath>
#include <numbers>

#include "TweenFixture.h"
#include "engine/tween/Shortcuts.h"

namespace tween_testing {
namespace {

using kiln::GameObject;
using kiln::LoopType;
using kiln::Transform;

class TweenValues : public TweenTest {
 public:
  Transform& Make(const char* name = "probe") { return GameObject::Create(name)->GetTransform(); }
  // Folds the Euler angle into the range above -180 up to 180, so that a turn to the negative side
  // compares as written: 350 comes back as -10, while 180 stays 180.
  static float Z(const Transform& t) {
    float z = t.LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

// At half time y is set to 7 from outside while x keeps what the tween wrote. A tween that wrote
// the whole position back from its start would put y at 0 again; the final 7 shows that x alone is
// written.
TEST_F(TweenValues, ASingleAxisTweenKeepsTheOtherAxes) {
  Transform& t = Make();
  t.SetLocalPosition({0, 0, 3});
  kiln::DoLocalMoveX(t, 4, 1).SetEase(Ease::Linear);
  RunTo(0.5);
  t.SetLocalPosition({t.LocalPosition().x, 7, 3});
  RunTo(1);
  ExpectNear(t.LocalPosition(), {4, 7, 3});
}

// Each run adds 0.1 and takes it away again, starting from where the run before ended, so an error
// left by one run would pile up over the hundred. The first run is played in frames to check the
// turning point; the others jump to the end before their first update, which must land on the same
// values.
TEST_F(TweenValues, RelativeStepsReturnExactlyToTheStart) {
  for (int run = 0; run < 100; ++run) {
    Sequence s = Tweening::NewSequence();
    s.Append(Scale({0.1f, -0.1f, 0}, 0.15f).SetRelative()).Append(Scale({-0.1f, 0.1f, 0}, 0.15f).SetRelative());
    if (run == 0) {
      RunFor(0.15);
      ExpectNear(p.scale, {1.1f, 0.9f, 1});
      RunFor(0.15);
    } else {
      s.Complete();
    }
  }
  ExpectNear(p.scale, {1, 1, 1});
}

// The start of a relative tween is read when it starts, not when it is made: 4 + 3 gives 7, where
// the value at creation would have given 5.
TEST_F(TweenValues, CompletingARelativeTweenBeforeItStartsAddsToTheCurrentValue) {
  p.x = 2;
  Tween t = X(3, 1).SetRelative();
  p.x = 4;
  t.Complete();
  EXPECT_EQ(p.x, 7);
}

// The 0 is written while the sequence is being built, half a second before the tween's own start,
// so alpha does not stay at 0.8 during the wait. The tween then runs from 0.5 to 0.8 s.
TEST_F(TweenValues, AFromValueIsWrittenAtOnceAndIsTheStart) {
  p.alpha = 0.8f;
  Sequence s = Tweening::NewSequence();
  s.Insert(0.5f, Alpha(1, 0.3f).From(0.0f));
  EXPECT_EQ(p.alpha, 0);
  RunTo(0.25);
  EXPECT_EQ(p.alpha, 0);
  RunTo(0.8);
  EXPECT_NEAR(p.alpha, 1, kEps);
}

TEST_F(TweenValues, ValuesAreNotRounded) {
  X(1, 1);
  RunTo(0.25);
  EXPECT_NEAR(p.x, 0.25, kEps);
}

// The start value is not reported, so 3 to 7 gives four calls. Values jumped over within a frame
// are not made up for: one step of 2 s reports 7 alone, and a count from 3 to 3 reports nothing.
TEST_F(TweenValues, CountingReportsEachWholeValueOnce) {
  std::vector<int> seen;
  Tweening::Count(3, 7, 1, [&](int v) { seen.push_back(v); });
  RunTo(1.5);
  EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7}));
  seen.clear();
  Tweening::Count(3, 7, 1, [&](int v) { seen.push_back(v); });
  Step(2);
  EXPECT_EQ(seen, std::vector<int>{7});
  seen.clear();
  Tweening::Count(3, 3, 1, [&](int v) { seen.push_back(v); });
  Step(2);
  EXPECT_TRUE(seen.empty());
}

// A tween of 0.05 s in frames of 0.01 s moves five times. The further frames up to 0.2 s add no
// call, as the tween has ended by then.
TEST_F(TweenValues, OnUpdateFollowsEveryMoveIncludingTheLast) {
  std::vector<float> seen;
  X(1, 0.05f).OnUpdate([&] { seen.push_back(p.x); });
  RunTo(0.2);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen.back(), 1);
}

// The curves. Columns: ease, t, expected value.
struct EaseCase {
  Ease ease;
  float t;
  double value;
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

// Both ends must be exact, so that a finished tween lands on its end value without a rounding
// error. The last check goes from t to the curve's value and back through the inverse, with a
// tighter tolerance than the value itself.
TEST_P(Eases, CurvesMatchTheirFormulas) {
  EXPECT_NEAR(kiln::ease::Evaluate(GetParam().ease, GetParam().t), GetParam().value, 1e-5);
  EXPECT_EQ(kiln::ease::Evaluate(GetParam().ease, 0), 0.0f);
  EXPECT_EQ(kiln::ease::Evaluate(GetParam().ease, 1), 1.0f);
  double v = kiln::ease::EvaluatePrecise(GetParam().ease, GetParam().t);
  EXPECT_NEAR(kiln::ease::Inverse(GetParam().ease, v), GetParam().t, 1e-6);
}

// InOutSine at a quarter of the time, (1 - cos(pi * t)) / 2 with t = 0.25: about 0.146.
const double kSine25 = (1 - std::cos(std::numbers::pi / 4)) / 2;
// For a power n, In at 0.5 is 0.5^n and Out is 1 - 0.5^n. InOut at 0.25 is half of In at 0.5, so
// InOutCubic gives 0.125 / 2 = 0.0625; at 0.75 it is 1 minus that half, so InOutQuart gives 1 -
// 0.03125.
INSTANTIATE_TEST_SUITE_P(
    TweenValues, Eases,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25}, EaseCase{Ease::InQuad, 0.5f, 0.25},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75}, EaseCase{Ease::InOutQuad, 0.25f, 0.125},
                      EaseCase{Ease::InCubic, 0.5f, 0.125}, EaseCase{Ease::OutCubic, 0.5f, 0.875},
                      EaseCase{Ease::InOutCubic, 0.25f, 0.0625}, EaseCase{Ease::InQuart, 0.5f, 0.0625},
                      EaseCase{Ease::OutQuart, 0.5f, 0.9375}, EaseCase{Ease::InOutQuart, 0.75f, 0.96875},
                      EaseCase{Ease::InQuint, 0.5f, 0.03125}, EaseCase{Ease::OutQuint, 0.5f, 0.96875},
                      EaseCase{Ease::InOutQuint, 0.25f, 0.015625}, EaseCase{Ease::InOutSine, 0.25f, kSine25},
                      EaseCase{Ease::InSine, 0.5f, 1 - std::cos(std::numbers::pi / 4)},
                      EaseCase{Ease::OutSine, 0.5f, std::sin(std::numbers::pi / 4)}));

// No ease is set here, and the test does not fix which curve applies: it must stay below the end
// value until the last frame, then hit it exactly and let go of the tween.
TEST_F(TweenValues, TheDefaultEaseKeepsEndPointsAndTiming) {
  Tween t = Tweening::To<float>([this] { return p.x; }, [this](float v) { p.x = v; }, 2.0f, 1.0f);
  RunTo(0.99);
  EXPECT_LT(p.x, 2);
  RunTo(1);
  EXPECT_EQ(p.x, 2);
  EXPECT_FALSE(t.IsActive());
}

// 0.75 s is the middle of the second loop. It gives 5 because that loop starts from 0 again; a
// start read anew from x would be 10 already. OnComplete is raised once, after the last loop.
TEST_F(TweenValues, RestartLoopsReuseTheFirstStartValues) {
  Tween t = X(10, 0.5f).SetLoops(3).OnComplete(Note("done"));
  EXPECT_NEAR(t.Duration(), 1.5, kEps);
  RunTo(0.75);
  EXPECT_NEAR(p.x, 5, kEps);
  RunTo(1.5);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
}

TEST_F(TweenValues, YoyoLoopsRunBackOnEvenLoops) {
  p.scale = {1, 1, 1};
  Scale({1.6f, 1.6f, 1.6f}, 0.6f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
  RunTo(0.6);
  EXPECT_NEAR(p.scale.x, 1.6, kEps);
  RunTo(0.9);
  EXPECT_NEAR(p.scale.x, 1.3, kEps);
  RunTo(1.2);
  EXPECT_NEAR(p.scale.x, 1.0, kEps);
  EXPECT_EQ(Calls(), std::vector<std::string>{"done"});
}

// 1.75 s is 0.75 s into the way back, which mirrors 0.25 s on the way out, so both read 0.0625.
// Easing the way back as a run of its own would give another value.
TEST_F(TweenValues, YoyoRetracesTheEasedCurve) {
  X(1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  RunTo(0.25);
  float forward = p.x;
  RunTo(1.75);
  EXPECT_NEAR(p.x, forward, kEps);
}

// Each loop starts where the last one ended: 2 + 1 in the middle of the second loop, 3 * 2 at the
// end.
TEST_F(TweenValues, IncrementalLoopsCarryOn) {
  X(2, 1).SetLoops(3, LoopType::Incremental);
  RunTo(1.5);
  EXPECT_NEAR(p.x, 3, kEps);
  RunTo(3);
  EXPECT_NEAR(p.x, 6, kEps);
}

TEST_F(TweenValues, FastRotationTakesTheShortWay) {
  Transform& t = Make();
  t.SetLocalEulerAngles({0, 0, 20});
  kiln::DoLocalRotate(t, {0, 0, -40}, 0.15f).SetEase(Ease::Linear);
  RunTo(0.075);
  EXPECT_NEAR(Z(t), -10, 1e-3);

  Transform& u = Make("u");
  // -945 is the same orientation as 135, so the short way is 135 degrees, or 1.35 a frame. The
  // bound of 2.7 leaves room for that but not for the 9.45 a frame of the full turn.
  kiln::DoLocalRotate(u, {0, 0, -945}, 1).SetEase(Ease::Linear);
  float last = 0;
  for (int i = 0; i < 100; ++i) {
    Step(0.01);
    float z = Z(u);
    EXPECT_LE(std::fabs(kiln::detail::ShortestTurn(last, z)), 180.0f / 100 * 1.5f + 1e-3f);
    last = z;
  }
  EXPECT_NEAR(Z(u), 135, 1e-3);
}

TEST_F(TweenValues, BeyondThreeSixtyMakesWholeTurns) {
  float raw = 0, lowest = 0;
  Tweening::Rotate([] { return kiln::Quaternion::Identity(); },
                   [&](kiln::Quaternion q) { (void)q; }, {0, 0, -945}, 1, kiln::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { lowest = std::min(lowest, raw); });
  // The raw angle is what the tween interpolates; follow it through its elapsed time.
  Tween probe = Tweening::To<float>([] { return 0.0f; }, [&](float v) { raw = v; }, -945.0f, 1).SetEase(Ease::Linear);
  // The probe is at -935.55 by 0.99 s, so the bound of -900 holds whichever of the two tweens is
  // updated first in a frame.
  RunTo(1);
  EXPECT_LT(lowest, -900);
  Transform& t = Make();
  kiln::DoLocalRotate(t, {0, 0, -945}, 1, kiln::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // The end looks the same for both rotate modes, so half time is what tells them apart: the short
  // way would stand at 67.5 there.
  RunFor(0.5);
  EXPECT_NEAR(Z(t), -112.5, 1e-2);  // -472.5 degrees: more than a whole turn at half time
  RunFor(0.5);
  EXPECT_NEAR(Z(t), 135, 1e-2);
}

// The result lies above -180 and up to 180: a half turn of either sign comes back as 180, and 350
// to 10 crosses zero as 20.
TEST_F(TweenValues, HalfTurnsGoThePositiveWay) {
  EXPECT_EQ(kiln::detail::ShortestTurn(0, 180), 180);
  EXPECT_EQ(kiln::detail::ShortestTurn(0, -180), 180);
  EXPECT_EQ(kiln::detail::ShortestTurn(90, -90), 180);
  EXPECT_EQ(kiln::detail::ShortestTurn(350, 10), 20);
}

// The scale is 0 when the punch is built and 1 when the sequence reaches it. Swinging around 1
// shows that the start is read on arrival.
TEST_F(TweenValues, APunchSwingsAroundItsStartAndEndsThere) {
  Transform& t = Make();
  t.SetLocalScale({0, 0, 1});
  t.SetLocalPosition({2, 3, 0});
  Sequence s = Tweening::NewSequence();
  s.Append(kiln::DoScale(t, {1, 1, 1}, 0.15f));
  s.Append(kiln::DoPunchScale(t, {0.2f, 0.2f, 1}, 0.25f, 10, 1));
  s.Join(kiln::DoPunchPosition(t, {0, 10, 0}, 0.25f, 10, 1));
  bool above = false, below = false;
  while (now < 0.4 - 1e-9) {
    Step(0.005);
    // Until 0.15 s the first tween is still growing the scale from 0, which would break the lower
    // bound.
    if (now > 0.15 + 1e-6) {
      float x = t.LocalScale().x;
      EXPECT_GE(x, 0.8f - kEps);
      EXPECT_LE(x, 1.2f + kEps);
      above |= x > 1.15f;
      below |= x < 0.95f;
    }
    EXPECT_NEAR(t.LocalPosition().x, 2, kEps);
  }
  EXPECT_TRUE(above);
  EXPECT_TRUE(below);
  ExpectNear(t.LocalScale(), {1, 1, 1});
  ExpectNear(t.LocalPosition(), {2, 3, 0});
}

// Losing its target ends a tween without OnComplete or OnKill. Inside a sequence it does not take
// the sequence along: the callback after it is still reached.
TEST_F(TweenValues, ATweenNeverWritesToADestroyedTarget) {
  GameObject* g = GameObject::Create("doomed");
  Tween t = kiln::DoLocalMove(g->GetTransform(), {5, 0, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Sequence s = Tweening::NewSequence();
  GameObject* h = GameObject::Create("nested");
  s.Append(kiln::DoScale(h->GetTransform(), 2, 1)).AppendCallback(Note("sequence goes on"));
  RunTo(0.3);
  kiln::Destroy(g);
  kiln::Destroy(h);
  RunTo(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Calls(), std::vector<std::string>{"sequence goes on"});
}

}  // namespace
}  // namespace tween_testing
