// Changes made to a tween that has been running undisturbed for many frames, from
// outside and from inside its own setters: each takes effect at once, as it would on a
// tween just made.
#include "TweenFixture.h"

namespace tween_testing {
namespace {

using Strings = std::vector<std::string>;
using kiln::GameObject;

class TweenRunningChanges : public TweenTest {};

// Columns: what is done at 0.3 s to a linear 0 -> 10 tween of x over 1 s, and where x
// stands 0.5 s later. `tween` is the tween of x; `root` is the tween itself, or the
// sequence it is in (which also holds a tween of alpha alongside it).
struct RunningCase {
  const char* name;
  void (*change)(Tween& tween, Tween& root, GameObject* object);
  float xAfter;
};

const RunningCase kRunningCases[] = {
    {"pause", [](Tween&, Tween& root, GameObject*) { root.Pause(); }, 3},
    {"goto", [](Tween&, Tween& root, GameObject*) { root.Goto(0.1f, true); }, 6},
    {"restart", [](Tween&, Tween& root, GameObject*) { root.Restart(); }, 5},
    {"ignore the time scale",
     [](Tween&, Tween& root, GameObject*) {
       kiln::Time::SetTimeScale(0.5f);
       root.SetIgnoreTimeScale();
     },
     8},
    // The object goes at the end of the next frame, after that frame's write.
    {"target destroyed",
     [](Tween& tween, Tween&, GameObject* object) {
       tween.SetTarget(object);
       kiln::Destroy(object);
     },
     3.1f},
};

class TweenRunningCases : public TweenRunningChanges, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(TweenRunningCases, AChangeTakesEffectAtOnce) {
  const RunningCase& c = kRunningCases[std::get<0>(GetParam())];
  const bool nested = std::get<1>(GetParam());
  SCOPED_TRACE(std::string(c.name) + (nested ? " (nested)" : ""));
  Tween x = X(10, 1);
  Tween root = x;
  if (nested) root = Tweening::NewSequence().Append(x).Join(Alpha(10, 1));
  RunTo(0.3);
  c.change(x, root, GameObject::Create("target"));
  RunFor(0.5);
  EXPECT_NEAR(p.x, c.xAfter, kEps);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenRunningCases,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kRunningCases))),
                                          testing::Bool()));

TEST_F(TweenRunningChanges, QueriesReadTheTimeOfARunningTween) {
  Tween alone = X(10, 1);
  Tween nested = Alpha(10, 2);
  Sequence s = Tweening::NewSequence();
  s.Append(nested);
  RunTo(0.5);
  EXPECT_NEAR(alone.Elapsed(), 0.5f, kEps);
  EXPECT_NEAR(nested.Elapsed(), 0.5f, kEps);
  EXPECT_NEAR(s.Elapsed(), 0.5f, kEps);
  RunTo(0.7);
  EXPECT_NEAR(alone.Elapsed(), 0.7f, kEps);
  EXPECT_NEAR(s.Elapsed(), 0.7f, kEps);
}

TEST_F(TweenRunningChanges, ASetterThatPausesItsOwnTweenStopsItThere) {
  Tween t;
  t = Tweening::To<float>([this] { return p.x; },
                          [&](float v) {
                            p.x = v;
                            if (v >= 5) t.Pause();
                          },
                          10, 1)
          .SetEase(Ease::Linear);
  RunTo(1);
  EXPECT_NEAR(p.x, 5, kEps);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_NEAR(t.Elapsed(), 0.5f, kEps);
}

TEST_F(TweenRunningChanges, ASetterInsideASequenceChangesWhatFollowsItInThatFrame) {
  // The first tween's setter, on reaching 5, gives the second an OnUpdate (raised in
  // that frame) and, one frame later, kills the sequence (the second is not moved).
  Sequence s = Tweening::NewSequence();
  Tween alpha = Alpha(10, 1);
  int reached = 0;
  Tween x = Tweening::To<float>([this] { return p.x; },
                                [&](float v) {
                                  p.x = v;
                                  if (v < 5) return;
                                  if (++reached > 1) return s.Kill();
                                  alpha.OnUpdate(
                                      [this] { rec("alpha at " + std::to_string(std::lround(p.alpha * 10))); });
                                },
                                10, 1)
                .SetEase(Ease::Linear);
  s.Append(x).Join(alpha).OnKill(Note("kill"));
  RunTo(1);
  EXPECT_EQ(Calls(), (Strings{"alpha at 50", "kill"}));
  EXPECT_NEAR(p.x, 5.1f, kEps);
  EXPECT_NEAR(p.alpha, 5, kEps);
}

}  // namespace
}  // namespace tween_testing
