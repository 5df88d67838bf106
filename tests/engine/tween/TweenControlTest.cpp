// Control of tweens: pause and play, backwards, Complete and Kill (with and without
// the passed-over callbacks), state queries, stale handles, callbacks and re-entrancy.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "TweenFixture.h"
#include "engine/Random.h"
#include "engine/tween/TweenManager.h"

namespace tween_testing {
namespace {

using Strings = std::vector<std::string>;

class TweenControl : public TweenTest {};

TEST_F(TweenControl, PauseKeepsThePositionAndPlayCarriesOn) {
  Tween t = X(10, 1);
  RunTo(0.3);
  t.Pause();
  RunTo(2.3);
  EXPECT_NEAR(p.x, 3, kEps);
  t.Play();
  RunTo(2.99);
  EXPECT_LT(p.x, 10);
  RunTo(3.0);
  EXPECT_NEAR(p.x, 10, kEps);
}

TEST_F(TweenControl, ATweenMadePausedReadsNothingUntilPlayed) {
  Tween t = X(10, 1).OnStart(Note("start"));
  t.Pause();
  RunTo(1);
  EXPECT_TRUE(Calls().empty());
  p.x = 4;
  t.Play();
  RunFor(0.5);
  EXPECT_NEAR(p.x, 7, kEps);
}

TEST_F(TweenControl, RepeatedPlayChangesNothing) {
  Tween t = X(10, 1).OnPlay(Note("play"));
  t.OnComplete([this] { rec("complete at " + std::to_string(std::lround(now * 100))); });
  for (int i = 0; i < 150 && t.IsActive(); ++i) {
    t.Play();
    t.Play();
    Step(0.01);
  }
  EXPECT_EQ(Calls(), (Strings{"play", "complete at 99"}));
}

TEST_F(TweenControl, PlayStartFiresOnceWhenTheTweenReallyBegins) {
  Sequence s = Tweening::NewSequence();
  s.Append(X(1, 1)).OnPlay(Note("play"));
  s.Pause();
  RunTo(1);
  EXPECT_TRUE(Calls().empty());
  s.Play();
  Step(0.01);
  EXPECT_EQ(Calls(), Strings{"play"});
  s.Pause();
  s.Play();
  RunFor(0.5);
  EXPECT_EQ(Calls(), Strings{"play"});
  EXPECT_TRUE(static_cast<bool>(s.OnPlayCallback()));
}

TEST_F(TweenControl, PlayBackwardsRetracesAtTheSameSpeed) {
  Tween kept = Alpha(1, 0.5f).SetAutoKill(false);
  kept.Complete();
  kept.PlayBackwards();
  RunFor(0.125);
  EXPECT_NEAR(p.alpha, 0.75, kEps);
  RunFor(0.375);
  EXPECT_NEAR(p.alpha, 0, kEps);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(kept.IsPlaying());

  Tween midway = X(1, 1);
  RunFor(0.2);
  midway.PlayBackwards();
  RunFor(0.2);
  EXPECT_NEAR(p.x, 0, kEps);
  EXPECT_TRUE(midway.IsActive());
}

TEST_F(TweenControl, PlayForwardAfterRunningBackPlaysToTheEndAgain) {
  Tween t = X(1, 0.5f).SetAutoKill(false).OnComplete(Note("complete"));
  RunFor(0.5);
  t.PlayBackwards();
  RunFor(0.5);
  t.PlayForward();
  RunFor(0.5);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(Calls(), (Strings{"complete", "complete"}));
}

TEST_F(TweenControl, CompleteJumpsToTheEndInsideTheCall) {
  Tween t = X(10, 1).OnComplete(Note("complete"));
  t.Complete();
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(Calls(), Strings{"complete"});
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  EXPECT_EQ(Calls(), Strings{"complete"});

  rec.Clear();
  Sequence s = Tweening::NewSequence();
  s.Append(X(3, 0.4f)).AppendCallback(Note("c"));
  s.Complete();
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(Calls(), Strings{"c"});
}

TEST_F(TweenControl, CompleteReadsStartValuesOfTweensNotYetStarted) {
  p.x = 2;
  Sequence s = Tweening::NewSequence();
  s.Append(X(1, 1).SetRelative()).Append(X(1, 1).SetRelative()).AppendCallback([this] { rec(std::to_string(p.x)); });
  s.Complete();
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(Calls(), Strings{std::to_string(4.0f)});
}

// Complete with and without the callbacks it passes over. Columns: the flag, what the
// log holds afterwards; the end state is the same in both.
struct CompleteCase {
  bool withCallbacks;
  Strings expected;
};

class CompleteFlag : public TweenControl, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteFlag, TheFlagChoosesWhetherPassedOverCallbacksFire) {
  Sequence s = Tweening::NewSequence();
  s.Append(X(5, 1).OnStart(Note("nested start")).OnComplete(Note("nested complete")));
  s.InsertCallback(0.5f, Note("inserted"));
  s.AppendCallback(Note("last"));
  s.OnComplete(Note("complete")).OnKill(Note("kill"));
  RunTo(0.1);
  s.Kill(true, GetParam().withCallbacks);
  EXPECT_EQ(p.x, 5);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Calls(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TweenControl, CompleteFlag,
                         ::testing::Values(CompleteCase{true, {"nested start", "inserted", "nested complete", "last",
                                                               "complete", "kill"}},
                                           CompleteCase{false, {"nested start", "complete", "kill"}}));

TEST_F(TweenControl, CompleteOnATweenPlayingBackwardsGoesToItsStart) {
  Tween t = X(1, 1).SetAutoKill(false).OnComplete(Note("complete"));
  RunTo(0.5);
  t.PlayBackwards();
  t.Complete();
  EXPECT_EQ(p.x, 0);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenControl, KillStopsAtOnceAndRaisesNoCompletion) {
  Tween t = X(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  RunTo(0.3);
  t.Kill();
  RunFor(1);
  EXPECT_NEAR(p.x, 3, kEps);
  EXPECT_EQ(Calls(), Strings{"kill"});
  EXPECT_FALSE(t.IsActive());
  t.Kill();
  EXPECT_EQ(Calls(), Strings{"kill"});
}

// The state queries across a tween's life. Columns: the state, active, playing, complete.
struct StateCase {
  const char* name;
  std::function<Tween(TweenControl&)> make;
  bool active, playing, complete;
};

class States : public TweenControl, public ::testing::WithParamInterface<StateCase> {};

TEST_P(States, QueriesAnswerForEveryState) {
  Tween t = GetParam().make(*this);
  EXPECT_EQ(t.IsActive(), GetParam().active);
  EXPECT_EQ(t.IsPlaying(), GetParam().playing);
  EXPECT_EQ(t.IsComplete(), GetParam().complete);
}

INSTANTIATE_TEST_SUITE_P(
    TweenControl, States,
    ::testing::Values(
        StateCase{"JustMade", [](TweenControl& c) { return c.X(1, 1); }, true, true, false},
        StateCase{"PausedBeforeStart", [](TweenControl& c) { Tween t = c.X(1, 1); t.Pause(); c.Step(0.1); return t; },
                  true, false, false},
        StateCase{"Playing", [](TweenControl& c) { Tween t = c.X(1, 1); c.Step(0.5); return t; }, true, true, false},
        StateCase{"PausedMidway",
                  [](TweenControl& c) { Tween t = c.X(1, 1); c.Step(0.5); t.Pause(); return t; }, true, false, false},
        StateCase{"CompleteKilledAutomatically", [](TweenControl& c) { Tween t = c.X(1, 1); c.Step(2); return t; },
                  false, false, false},
        StateCase{"CompleteKeptAlive",
                  [](TweenControl& c) { Tween t = c.X(1, 1).SetAutoKill(false); c.Step(2); return t; }, true, false,
                  true},
        StateCase{"Killed", [](TweenControl& c) { Tween t = c.X(1, 1); c.Step(0.5); t.Kill(); return t; }, false,
                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenControl, AStaleHandleNeverReachesANewerTween) {
  Tweening::SetCapacity(1, 1);
  Tween a = X(1, 0.1f);
  RunTo(0.2);
  ASSERT_FALSE(a.IsActive());
  Tween b = Alpha(1, 1).OnComplete([this] { rec("b at " + std::to_string(std::lround(now * 100))); });
  a.Kill();
  a.Pause();
  a.Complete();
  a.PlayBackwards();
  a.SetDelay(5).SetLoops(3).OnComplete(Note("stale"));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_EQ(a.Elapsed(), 0);
  RunTo(1.5);
  EXPECT_EQ(p.alpha, 1);
  EXPECT_EQ(Calls(), Strings{"b at 119"});
  EXPECT_FALSE(a == b);
}

TEST_F(TweenControl, EndlessLoopsIgnoreCompleteAndStopOnKill) {
  Tween t = Alpha(1, 1.5f).SetLoops(-1, kiln::LoopType::Yoyo).OnComplete(Note("complete"));
  RunTo(2.0);
  EXPECT_NEAR(p.alpha, 2.0 / 3.0, kEps);
  t.Complete();
  EXPECT_NEAR(p.alpha, 2.0 / 3.0, kEps);
  EXPECT_TRUE(t.IsActive());
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  RunFor(1);
  EXPECT_NEAR(p.alpha, 2.0 / 3.0, kEps);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TweenControl, AnEndlessUnscaledCounterKeepsItsLoopTimeOverAPause) {
  int count = 0;
  Tween t = Tweening::DelayedCall(1, nullptr, true);
  t.SetLoops(-1).OnStepComplete([&] { ++count; });
  kiln::Time::SetTimeScale(0);
  RunTo(3.5);
  EXPECT_EQ(count, 3);
  t.Pause();
  RunFor(10);
  EXPECT_EQ(count, 3);
  t.Play();
  RunFor(0.5);
  EXPECT_EQ(count, 4);
}

TEST_F(TweenControl, OnCompleteHasOneSlotThatCanBeReadAndChained) {
  Tween t = X(1, 1).OnComplete(Note("A"));
  kiln::OnCompletion(t, Note("B"));
  t.Complete();
  EXPECT_EQ(Calls(), (Strings{"A", "B"}));

  rec.Clear();
  Tween bare = X(1, 1);
  kiln::OnCompletion(bare, Note("B"));
  bare.OnComplete(Note("C"));
  bare.Complete();
  EXPECT_EQ(Calls(), Strings{"C"});

  rec.Clear();
  Tween byHand = X(1, 1).OnComplete(Note("by hand"));
  byHand.OnCompleteCallback()();
  byHand.Kill();
  RunFor(2);
  EXPECT_EQ(Calls(), Strings{"by hand"});
}

TEST_F(TweenControl, OnKillFiresForNestedTweensFirstAndAfterANormalEndToo) {
  Sequence r = Tweening::NewSequence();
  r.Append(X(1, 1).OnKill(Note("N.kill"))).OnKill(Note("R.kill")).OnComplete(Note("R.complete"));
  RunTo(0.5);
  r.Kill();
  EXPECT_EQ(Calls(), (Strings{"N.kill", "R.kill"}));

  rec.Clear();
  Sequence normal = Tweening::NewSequence();
  normal.Append(X(1, 1).OnKill(Note("N.kill"))).OnKill(Note("R.kill")).OnComplete(Note("R.complete"));
  RunFor(2);
  EXPECT_EQ(Calls(), (Strings{"R.complete", "N.kill", "R.kill"}));

  // Only elements deep inside hear of it when the sequences around them have no OnKill.
  rec.Clear();
  Sequence inner = Tweening::NewSequence();
  inner.Append(X(1, 1).OnKill(Note("deep.kill")));
  Sequence outer = Tweening::NewSequence();
  outer.Append(Alpha(1, 1)).Join(inner).Join(Alpha(0, 1).OnKill(Note("last.kill")));
  RunTo(0.5);
  outer.Kill();
  EXPECT_EQ(Calls(), (Strings{"deep.kill", "last.kill"}));

  // A lone tween's automatic kill follows its completion; one kept alive is not killed.
  rec.Clear();
  X(1, 0.5f).OnComplete(Note("T.complete")).OnKill(Note("T.kill"));
  Tween kept = Alpha(1, 0.5f).SetAutoKill(false).OnComplete(Note("K.complete")).OnKill(Note("K.kill"));
  RunFor(1);
  EXPECT_EQ(Calls(), (Strings{"T.complete", "T.kill", "K.complete"}));
  rec.Clear();
  kept.Kill();
  EXPECT_EQ(Calls(), Strings{"K.kill"});
}

TEST_F(TweenControl, ControlCallsOnANestedTweenAreIgnored) {
  Tween n = X(1, 1);
  Tween m = Alpha(1, 1);
  Sequence s = Tweening::NewSequence();
  s.Append(n).Join(m).OnComplete(Note("S"));
  RunTo(0.3);
  n.Kill();
  n.Pause();
  n.Complete();
  EXPECT_TRUE(log.ContainsWarning("inside a sequence is ignored"));
  EXPECT_TRUE(n.IsActive());
  RunTo(1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.alpha, 1);
  EXPECT_EQ(Calls(), Strings{"S"});
}

TEST_F(TweenControl, KillingWithCompletionFromItsOwnCallbackRunsTheRestOnce) {
  Sequence timeline = Tweening::NewSequence();
  timeline.InsertCallback(1.7f, [&] {
    rec("close");
    timeline.Kill(true);
  });
  timeline.AppendCallback(Note("hide"));
  timeline.AppendInterval(1);
  RunTo(3);
  EXPECT_EQ(Calls(), (Strings{"close", "hide"}));
  EXPECT_FALSE(timeline.IsActive());
}

TEST_F(TweenControl, CompletingOrKillingFromOwnOnCompleteDoesNotRecurse) {
  Sequence s = Tweening::NewSequence();
  s.Append(X(1, 0.2f));
  s.OnComplete([&] {
    rec("complete");
    s.Complete();
    s.Kill();
  });
  RunTo(1);
  EXPECT_EQ(Calls(), Strings{"complete"});
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenControl, PausingTheRootFromADeepCallbackStopsItThere) {
  Sequence master = Tweening::NewSequence();
  Sequence inner = Tweening::NewSequence();
  inner.InsertCallback(0.01f, [&] { master.Pause(); });
  master.Insert(0, inner).InsertCallback(0.05f, Note("late"));
  Step(0.1);
  EXPECT_TRUE(Calls().empty());
  EXPECT_NEAR(master.Elapsed(), 0.01, 1e-6);  // stopped at the pausing callback
  master.Play();
  Step(0.1);
  EXPECT_EQ(Calls(), Strings{"late"});
}

TEST_F(TweenControl, PauseAndPlayAreIgnoredWhileCompleting) {
  Sequence master = Tweening::NewSequence();
  master.InsertCallback(0.01f, [&] { master.Pause(); }).InsertCallback(0.05f, Note("late"));
  master.OnComplete(Note("complete"));
  master.Complete();
  EXPECT_EQ(Calls(), (Strings{"late", "complete"}));
  EXPECT_FALSE(master.IsActive());
  master.Play();
  EXPECT_FALSE(master.IsActive());
}

TEST_F(TweenControl, ACallbackMayKillALaterTween) {
  Tween b;
  Sequence a = Tweening::NewSequence();
  a.InsertCallback(0.2f, [&] { b.Kill(); }).AppendInterval(1);
  b = X(1, 1).OnComplete(Note("b complete")).OnUpdate([this] { rec("b update"); });
  RunTo(0.2);
  float frozen = p.x;
  rec.Clear();
  RunTo(2);
  EXPECT_EQ(p.x, frozen);
  EXPECT_NEAR(frozen, 0.2, 0.011);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TweenControl, AThrowingCallbackIsLoggedAndOthersStillMove) {
  Tween a = X(1, 1).OnUpdate([] { throw std::runtime_error("broken handler"); });
  Alpha(1, 1);
  Tween c = Scale({2, 2, 2}, 1);
  Step(0.5);
  EXPECT_TRUE(log.ContainsError("broken handler"));
  EXPECT_NEAR(p.alpha, 0.5, kEps);
  EXPECT_NEAR(p.scale.x, 1.5, kEps);
  // The throwing tween itself carries on.
  EXPECT_NEAR(p.x, 0.5, kEps);
  EXPECT_TRUE(a.IsActive());
}

TEST_F(TweenControl, RestartRunsFromTheFirstStartValues) {
  p.x = 2;
  Tween t = X(4, 1).SetAutoKill(false);
  RunTo(1);
  p.x = 100;
  t.Restart();
  RunFor(0.5);
  EXPECT_NEAR(p.x, 3, kEps);
}

TEST_F(TweenControl, GotoJumpsWithoutRaisingWhatItPasses) {
  Sequence s = Tweening::NewSequence();
  s.Append(X(1, 1)).InsertCallback(0.2f, Note("passed")).SetAutoKill(false);
  s.Goto(0.5f);
  EXPECT_NEAR(p.x, 0.5, kEps);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_NEAR(s.Elapsed(), 0.5, kEps);
}

// Roots that end are left out of later frames and dropped from the list now and then;
// whatever their places, every other root still moves once a frame, in the order the
// roots were made. Kills come between frames and from a root's own write (of itself, of
// a root before it, already moved, or of one after it, which then does not move); roots
// made inside a frame first move in the next one. Lone tweens and sequences are mixed,
// both with the fast path and without it.
TEST_F(TweenControl, FramesKeepTheOrderOfTheRootsThroughKillsAndNewRoots) {
  for (const bool fastPath : {true, false}) {
    SCOPED_TRACE(fastPath ? "fast path" : "general course");
    kiln::detail::TweenManager::Current().SetFastPath(fastPath);
    kiln::Random::Seed(11);
    struct Root {
      Tween handle;
      bool alive = true;
      int victim = -1;     // killed by this root's next write
      bool spawns = false;  // this root's next write makes a new root
    };
    std::vector<Root> roots;
    std::vector<int> writes;
    std::function<void()> make = [&] {
      const size_t id = roots.size();
      auto set = [&, id](float) {
        writes.push_back(static_cast<int>(id));
        Root& r = roots[id];
        if (r.spawns) {
          r.spawns = false;
          make();  // roots may move: r is not used again
        }
        if (const int v = std::exchange(roots[id].victim, -1); v >= 0 && roots[static_cast<size_t>(v)].alive) {
          roots[static_cast<size_t>(v)].handle.Kill();
          roots[static_cast<size_t>(v)].alive = false;
        }
      };
      Tween t = Tweening::To<float>([] { return 0.0f; }, set, 1, 100);
      if (kiln::Random::Range(0, 3) == 0) t = Tweening::NewSequence().Append(t);
      roots.push_back({t});
    };
    for (int i = 0; i < 40; ++i) make();
    auto any = [&] { return static_cast<size_t>(kiln::Random::Range(0, static_cast<int>(roots.size()))); };
    for (int frame = 0; frame < 150; ++frame) {
      for (int k = kiln::Random::Range(0, 4); k > 0; --k) {
        Root& r = roots[any()];
        if (r.alive) r.handle.Kill();
        r.alive = false;
      }
      for (int k = kiln::Random::Range(0, 3); k > 0; --k) make();
      roots[any()].victim = static_cast<int>(any());
      roots[any()].spawns = true;
      // The frame's writes: the living roots in order, less those an earlier write
      // killed. A sequence's first frame writes its tween twice; one counts.
      std::vector<int> expected;
      std::vector<bool> living;
      for (const Root& r : roots) living.push_back(r.alive);
      for (size_t id = 0; id < roots.size(); ++id) {
        if (!living[id]) continue;
        expected.push_back(static_cast<int>(id));
        if (roots[id].victim >= 0) living[static_cast<size_t>(roots[id].victim)] = false;
      }
      writes.clear();
      Step(0.01);
      writes.erase(std::unique(writes.begin(), writes.end()), writes.end());
      ASSERT_EQ(writes, expected) << "frame " << frame;
      for (Root& r : roots) r.victim = -1, r.spawns = false;
    }
    Tweening::KillAll();  // the setters point into this pass's roots
  }
}

// What an ended tween's callbacks hold goes when its node goes, as the list of roots is
// compacted; a destructor there may use the library, and the tweens it makes run.
TEST_F(TweenControl, TweensMadeWhileAnEndedTweensCallbacksGoAwayRun) {
  struct MakesATween {
    std::function<void()> make;
    ~MakesATween() { make(); }
  };
  int made = 0;
  for (int i = 0; i < 8; ++i) {
    auto held = std::make_shared<MakesATween>();
    held->make = [this, &made] {
      ++made;
      Alpha(5, 0.1f);
    };
    X(1, 0.05f).OnComplete([held] {});
  }
  RunTo(0.1);
  EXPECT_EQ(made, 8);  // every ended tween, and its callbacks, is gone
  RunTo(0.3);
  EXPECT_NEAR(p.alpha, 5, kEps);
  EXPECT_EQ(Tweening::ActiveCount(), 0);
}

// The list of roots is compacted, and the nodes of the roots gone are let go, once half
// of it is gone. A callback placed in a sequence never was a root, so it does not count.
TEST_F(TweenControl, TheRootsListIsCompactedOnceHalfOfItsRootsAreGone) {
  auto held = std::make_shared<int>(0);
  std::vector<Tween> others;
  for (int i = 0; i < 3; ++i) others.push_back(X(1, 10));
  Tween killed = Alpha(1, 10).OnComplete([held] {});
  for (int i = 0; i < 2; ++i) Tweening::NewSequence().Append(Alpha(1, 10)).InsertCallback(5, [] {});
  killed.Kill();
  Step(0.01);
  EXPECT_EQ(held.use_count(), 2) << "one root of six is gone: the list stays as it is";
  others[0].Kill();
  others[1].Kill();
  Step(0.01);
  EXPECT_EQ(held.use_count(), 1) << "three of six are gone: the list is compacted";
}

// A root that ends in its own frame, a lone tween or a sequence, lets go of its node in
// that frame, not at the next compaction, and what its callbacks hold goes with it. That
// happens in the middle of the frame: a held value whose destruction makes a tween is
// safe then, and the new tween first moves in the next frame.
TEST_F(TweenControl, ARootThatEndsLetsGoOfItsNodeInTheFrameItEnds) {
  std::vector<Tween> others;
  for (int i = 0; i < 6; ++i) others.push_back(Alpha(1, 10));  // never half of the list gone here
  struct MakesATween {
    std::function<void()> make;
    ~MakesATween() { make(); }
  };
  Tween made;
  auto maker = std::make_shared<MakesATween>();
  maker->make = [this, &made] { made = X(5, 1); };
  auto lone = std::make_shared<int>(0), inSequence = std::make_shared<int>(0);
  X(1, 0.05f).OnComplete([lone, maker] {});
  maker.reset();
  Tweening::NewSequence().Append(Scale(Vector3(2, 2, 2), 0.05f)).OnComplete([inSequence] {});
  Step(0.03);
  EXPECT_EQ(lone.use_count(), 2);
  EXPECT_EQ(inSequence.use_count(), 2);
  Step(0.03);  // both end in this frame
  EXPECT_EQ(lone.use_count(), 1) << "the lone tween let go of its node in the frame it ended";
  EXPECT_EQ(inSequence.use_count(), 1) << "so did the sequence";
  ASSERT_TRUE(made.IsActive());
  EXPECT_FLOAT_EQ(p.x, 1) << "the tween made while letting go has not moved yet";
  Step(0.1);
  EXPECT_NEAR(p.x, 1.4f, kEps);
}

}  // namespace
}  // namespace tween_testing
