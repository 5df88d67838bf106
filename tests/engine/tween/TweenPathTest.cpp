// Path tweens: through the points, duplicate start points, constant speed, facing,
// waypoint callbacks and closed local loops.
#include <cmath>

#include "TweenFixture.h"
#include "engine/tween/Shortcuts.h"

namespace tween_testing {
namespace {

using kiln::GameObject;
using kiln::PathMode;
using kiln::PathType;
using kiln::Transform;

// Runs path tweens on freshly made objects and compares position, rotation and reported waypoint
// indices with values worked out from the points. A path begins where its object stands, so the
// object is placed before the path is made. The clock runs on through a whole test, so later parts
// measure from the current time with RunFor or a computed end.
class PathTweens : public TweenTest {
 public:
  Transform& At(Vector3 p) {
    Transform& t = GameObject::Create("walker")->GetTransform();
    t.SetPosition(p);
    return t;
  }
  static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(PathTweens, ACatmullRomPathPassesThroughEveryPoint) {
  Transform& t = At({0, 0, 0});
  kiln::DoPath(t, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  // A frame of zero length starts the path without advancing it, so the object must still be on
  // its start.
  Step(0.0);
  ExpectNear(t.Position(), {0, 0, 0});
  float closest = 1e9f;
  while (now < 1 - 1e-9) {
    Step(0.001);
    // std::min would keep the old distance when given a NaN, so a broken position would go
    // unnoticed without this check.
    ASSERT_TRUE(Finite(t.Position()));
    closest = std::min(closest, Vector3::Distance(t.Position(), {1, 1, 0}));
  }
  // The way is about 3 units long and takes 1 s, so a 0.001 s frame moves about 0.003 and some
  // frame must land well within 0.01 of the middle point.
  EXPECT_LT(closest, 0.01f);
  ExpectNear(t.Position(), {2, 0, 0});
}

TEST_F(PathTweens, AFirstPointOnTheStartTakesNoTime) {
  Transform& a = At({0, 0, 0});
  Transform& b = At({0, 0, 0});
  // The first listed point equals the start, giving a segment of zero length. Dividing by that
  // length would show up as a position that is not finite.
  kiln::DoPath(a, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  kiln::DoPath(b, {{1, 0, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  while (now < 1 - 1e-9) {
    Step(0.01);
    ASSERT_TRUE(Finite(a.Position()));
  }
  RunTo(0);  // nothing
  // The clock is already at 1 and the first pair has finished, so a new pair is needed to compare
  // positions half way.
  Transform& c = At({0, 0, 0});
  Transform& d = At({0, 0, 0});
  kiln::DoPath(c, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  kiln::DoPath(d, {{1, 0, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear);
  RunFor(0.5);
  // If the empty segment took a third of the time, c would be at about 0.5 here while d is at 1.
  EXPECT_NEAR(c.Position().x, d.Position().x, 0.02);
}

TEST_F(PathTweens, ProgressRunsAtConstantSpeed) {
  Transform& t = At({0, 0, 0});
  kiln::DoPath(t, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 3, PathType::CatmullRom).SetEase(Ease::Linear);
  while (now < 3 - 1e-9) {
    Step(0.01);
    // Three units in 3 s from time 0 make x equal to the clock, whatever segment the object is on.
    EXPECT_LT(std::fabs(t.Position().x - now), 0.02);
  }
  Transform& fast = At({0, 0, 0});
  kiln::Tween byspeed = kiln::DoPath(fast, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 2, PathType::CatmullRom)
                            .SetEase(Ease::Linear)
                            .SetSpeedBased();
  // With SetSpeedBased the 2 is units per second, so 3 units take 1.5 s: still active at 1.49 and
  // finished 0.01 s later.
  RunFor(1.49);
  EXPECT_TRUE(byspeed.IsActive());
  RunFor(0.01);
  EXPECT_FALSE(byspeed.IsActive());
  ExpectNear(fast.Position(), {3, 0, 0});
}

// Facing along the way. Columns: mode, the way, expected z angle; rotation untouched
// without a look-ahead.
struct FacingCase {
  const char* name;
  PathMode mode;
  Vector3 end;
  float lookAhead;
  float z;
};

class Facing : public PathTweens, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(Facing, ThePathTurnsTheObjectByItsMode) {
  Transform& t = At({0, 0, 0});
  // No turning case expects 33 degrees, so the starting angle shows whether the path touched the
  // rotation at all.
  t.SetRotation(kiln::Quaternion::Euler({0, 0, 33}));
  kiln::DoPath(t, {GetParam().end}, 1, PathType::Linear, GetParam().mode)
      .SetLookAhead(GetParam().lookAhead)
      .SetEase(Ease::Linear);
  RunTo(0.5);
  float z = t.Rotation().EulerAngles().z;
  EXPECT_NEAR(z, GetParam().z, 0.1);
}

INSTANTIATE_TEST_SUITE_P(PathTweens, Facing,
                         ::testing::Values(FacingCase{"AlongX", PathMode::Sidescroller2D, {5, 0, 0}, 0.01f, 0},
                                           FacingCase{"Up", PathMode::Sidescroller2D, {0, 5, 0}, 0.01f, 90},
                                           FacingCase{"TopDownUp", PathMode::TopDown2D, {0, 5, 0}, 0.3f, 90},
                                           FacingCase{"NoLookAhead", PathMode::TopDown2D, {0, 5, 0}, 0, 33}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PathTweens, SideViewTurnsAboutYWhenMovingLeft) {
  Transform& t = At({0, 0, 0});
  kiln::DoPath(t, {{-5, 0, 0}}, 1, PathType::Linear, PathMode::Sidescroller2D).SetLookAhead(0.01f);
  RunTo(0.5);
  Vector3 forward = t.Rotation() * Vector3{1, 0, 0};
  ExpectNear(forward, {-1, 0, 0}, 1e-3f);
  // A half turn about z would also point the object left, but upside down. Checking up as well
  // tells the two apart.
  Vector3 up = t.Rotation() * Vector3{0, 1, 0};
  ExpectNear(up, {0, 1, 0}, 1e-3f);
}

TEST_F(PathTweens, WaypointsReportListIndicesInOrder) {
  std::vector<Vector3> points;
  for (int i = 0; i < 8; ++i) points.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
  Transform& t = At(points[0]);
  std::vector<int> seen;
  kiln::DoPath(t, points, 2, PathType::CatmullRom)
      .OnWaypointChange([&](int i) {
        seen.push_back(i);
        // The zigzag is about 10 units in 2 s, or 0.05 a frame, so a report may come no more than
        // about one frame away from its point.
        EXPECT_LT(Vector3::Distance(t.Position(), points[static_cast<size_t>(i)]), 0.05f) << i;
      })
      .SetEase(Ease::Linear);
  RunTo(3);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  seen.clear();
  Transform& big = At(points[0]);
  kiln::DoPath(big, points, 2, PathType::CatmullRom).OnWaypointChange([&](int i) { seen.push_back(i); });
  // One frame longer than the whole path must still report each point passed, in order, and not
  // just the last.
  Step(10);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  seen.clear();
  // Indices refer to the caller's list even when the path adds the object's own position in front,
  // so the first report is 0 for {0, 0, 0}.
  Transform& off = At({-3, 0, 0});  // the list does not hold the start
  std::vector<Vector3> three = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  kiln::DoPath(off, three, 1)
      .OnWaypointChange([&](int i) {
        // The way is 5 units in 1 s, so a frame covers as much as the tolerance. At the last point
        // the object stops, and its place can be checked exactly.
        if (i == 2) {
          EXPECT_LT(Vector3::Distance(off.Position(), {2, 0, 0}), 0.05f);
        }
        seen.push_back(i);
      })
      .SetEase(Ease::Linear);
  RunFor(1.5);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

// A path over 0.9 s with three restart loops, the object starting on listed point 0,
// reports 0, 1, 2, 3 in every loop: with small frames, with one frame over the whole,
// and driven by a sequence's restart loops.
TEST_F(PathTweens, RestartLoopsReportEveryWaypointInEachLoop) {
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
  const std::vector<int> thrice = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
  std::vector<int> seen;
  auto note = [&](int i) { seen.push_back(i); };

  kiln::DoPath(At(points[0]), points, 0.9f, PathType::CatmullRom).OnWaypointChange(note).SetLoops(3);
  // Three loops take 2.7 s. A loop is not a whole number of 0.013 s frames, so some frames hold
  // both the end of one loop and the start of the next, and must report 3 and then 0.
  for (const double end = now + 2.8; now < end;) Step(0.013);
  EXPECT_EQ(seen, thrice) << "0.013 s frames";

  seen.clear();
  kiln::DoPath(At(points[0]), points, 0.9f, PathType::CatmullRom).OnWaypointChange(note).SetLoops(3);
  Step(10);
  EXPECT_EQ(seen, thrice) << "one 10 s frame";

  seen.clear();
  Sequence looping = Tweening::NewSequence();
  // Here the path itself has a single loop and the sequence repeats it, so each restart of the
  // sequence must make the path report from 0 again.
  looping.Append(kiln::DoPath(At(points[0]), points, 0.9f, PathType::CatmullRom).OnWaypointChange(note)).SetLoops(3);
  for (const double end = now + 2.8; now < end;) Step(0.013);
  EXPECT_EQ(seen, thrice) << "inside a looping sequence";

  // Yoyo loops report on the way out only, every time.
  seen.clear();
  kiln::DoPath(At(points[0]), points, 0.9f).OnWaypointChange(note).SetLoops(3, kiln::LoopType::Yoyo);
  Step(10);
  // The three loops run out, back and out, so only the first and third report, giving eight
  // entries instead of twelve.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3})) << "yoyo";
}

TEST_F(PathTweens, AClosedLocalLoopReturnsToItsStartEachLoop) {
  GameObject* parent = GameObject::Create("centre");
  parent->GetTransform().SetPosition({5, 0, 0});
  Transform& t = GameObject::Create("orbit", &parent->GetTransform())->GetTransform();
  t.SetLocalPosition({-1, 0, 0});
  kiln::DoLocalPath(t, {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}}, 1.5f, PathType::CatmullRom)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  // The four arcs are equally long, so each takes 1.5 / 4 = 0.375 s and the object is at the first
  // listed point. The parent's offset of 5 then shows only in the world position.
  RunTo(0.375);
  ExpectNear(t.LocalPosition(), {0, 1, 0}, 0.05f);
  ExpectNear(t.Position(), {5, 1, 0}, 0.05f);
  RunTo(1.5);
  // The last point equals the start, so this holds whether the frame ends the old loop or begins
  // the next.
  ExpectNear(t.LocalPosition(), {-1, 0, 0}, 1e-3f);
  RunTo(3.0);
  ExpectNear(t.LocalPosition(), {-1, 0, 0}, 1e-3f);
}

}  // namespace
}  // namespace tween_testing
