// Sequences: layout (append, join, insert, intervals, callbacks), nested delays,
// durations, building until the first update, nesting, large frames, the order of
// things at the same time and eased timelines.
#include "TweenFixture.h"

namespace tween_testing {
namespace {

using Strings = std::vector<std::string>;

class Sequences : public TweenTest {
 public:
  Sequence S() { return Tweening::NewSequence(); }
  // A tween that only takes time.
  Tween Wait(float seconds) { return Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, seconds); }
  // A tween that records when it starts.
  Tween Marked(const std::string& name, float seconds) {
    return Wait(seconds).OnStart([this, name] { rec(name + " starts at " + Centis()); });
  }
  // The test's clock in hundredths, at the start of the running frame.
  std::string Centis() const { return std::to_string(static_cast<int>(std::lround(now * 100))); }
};

TEST_F(Sequences, OneLargeFrameRaisesEverythingPassedInTimelineOrder) {
  Sequence s = S();
  s.InsertCallback(0.1f, Note("a"));
  s.Insert(0, X(1, 0.4f).OnComplete(Note("t")));
  s.InsertCallback(0.5f, Note("b"));
  s.OnComplete(Note("s"));
  Step(2.0);
  EXPECT_EQ(Calls(), (Strings{"a", "t", "b", "s"}));
  EXPECT_EQ(p.x, 1);
}

TEST_F(Sequences, TimelineOrderHoldsWhateverTheInsertionOrder) {
  // Inserted in reverse time order, with nested sequences whose own events interleave.
  Sequence inner = S();
  inner.InsertCallback(0.3f, Note("inner 0.3")).InsertCallback(0.1f, Note("inner 0.1"));
  Sequence s = S();
  s.InsertCallback(0.4f, Note("0.4"));
  s.Insert(0.2f, Wait(0.15f).OnComplete(Note("wait ends 0.35")));
  s.Insert(0, inner);
  s.InsertCallback(0.05f, Note("0.05"));
  Step(1.0);
  EXPECT_EQ(Calls(), (Strings{"0.05", "inner 0.1", "inner 0.3", "wait ends 0.35", "0.4"}));
}

TEST_F(Sequences, AppendIntervalAndCallbackLineUp) {
  Sequence s = S();
  s.Append(Wait(0.4f)).AppendInterval(0.2f).AppendCallback([this] { rec("c at " + Centis()); });
  EXPECT_NEAR(s.Duration(), 0.6, kEps);
  RunTo(1);
  EXPECT_EQ(Calls(), Strings{"c at 59"});  // the frame from 0.59 to 0.60
}

TEST_F(Sequences, JoinsStartAtTheLastAppendOrInterval) {
  Sequence s = S();
  s.Append(Wait(0.4f)).AppendInterval(0.2f).AppendInterval(0);
  s.Join(Marked("B", 0.5f)).Join(Marked("C", 0.3f));
  EXPECT_NEAR(s.Duration(), 1.1, kEps);
  RunTo(2);
  EXPECT_EQ(Calls(), (Strings{"B starts at 59", "C starts at 59"}));
}

TEST_F(Sequences, JoinInAnEmptySequenceStartsAtZero) {
  Sequence s = S();
  s.Join(Marked("A", 0.2f));
  RunTo(0.5);
  EXPECT_EQ(Calls(), Strings{"A starts at 0"});
}

// Which calls move the join point. Columns: what comes before the Join, where the
// joined element starts.
struct JoinCase {
  const char* name;
  std::function<void(Sequence&, Sequences&)> build;
  int startsAtCentis;
};

class JoinPoint : public Sequences, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(JoinPoint, JoinFollowsOnlyAppendsAndIntervals) {
  Sequence s = S();
  GetParam().build(s, *this);
  s.Join(Marked("J", 0.1f));
  RunTo(3);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0], "J starts at " + std::to_string(GetParam().startsAtCentis - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, JoinPoint,
    ::testing::Values(
        JoinCase{"Append", [](Sequence& s, Sequences& t) { s.Append(t.Wait(0.3f)).Append(t.Wait(0.5f)); }, 30},
        JoinCase{"AppendInterval", [](Sequence& s, Sequences&) { s.AppendInterval(0.3f).AppendInterval(0.5f); }, 30},
        JoinCase{"AppendCallbackLeavesIt",
                 [](Sequence& s, Sequences& t) { s.Append(t.Wait(0.3f)).Append(t.Wait(0.5f)).AppendCallback([] {}); },
                 30},
        JoinCase{"InsertLeavesIt",
                 [](Sequence& s, Sequences& t) { s.Append(t.Wait(0.2f)).Append(t.Wait(0.2f)).Insert(1.0f, t.Wait(0.1f)); },
                 20},
        JoinCase{"InsertCallbackLeavesIt",
                 [](Sequence& s, Sequences& t) { s.AppendInterval(0.5f).Append(t.Wait(0.2f)).InsertCallback(1.5f, [] {}); },
                 50},
        JoinCase{"PrependIntervalMovesIt",
                 [](Sequence& s, Sequences& t) { s.Append(t.Wait(0.2f)).Append(t.Wait(0.2f)).PrependInterval(0.5f); },
                 70}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, InsertLengthensTheSequence) {
  Sequence s = S();
  s.InsertCallback(1.2f, [this] { rec("f at " + Centis()); });
  s.OnComplete([this] { rec("s at " + Centis()); });
  EXPECT_NEAR(s.Duration(), 1.2, kEps);
  RunTo(2);
  EXPECT_EQ(Calls(), (Strings{"f at 119", "s at 119"}));
}

TEST_F(Sequences, NestedDelaysCount) {
  Sequence fade = S();
  fade.Append(Alpha(1, 0.3f)).SetDelay(0.2f);
  Sequence s = S();
  s.Insert(0.2f, fade);
  EXPECT_NEAR(s.Duration(), 0.7, kEps);
  RunTo(0.4);
  EXPECT_NEAR(p.alpha, 0, kEps);
  RunTo(0.55);
  EXPECT_NEAR(p.alpha, 0.5, kEps);
  RunTo(0.7);
  EXPECT_NEAR(p.alpha, 1, kEps);
}

TEST_F(Sequences, DurationGrowsWhileBuildingAndLeavesOutTheOwnDelay) {
  Sequence s = S();
  s.Append(Wait(0.3f)).SetLoops(2);
  EXPECT_NEAR(s.Duration(false), 0.3, kEps);
  EXPECT_NEAR(s.Duration(true), 0.6, kEps);
  s.Append(Wait(0.2f));
  EXPECT_NEAR(s.Duration(false), 0.5, kEps);
  s.SetDelay(1);
  EXPECT_NEAR(s.Duration(true), 1.0, kEps);
  EXPECT_NEAR(s.Delay(), 1.0, kEps);
}

TEST_F(Sequences, ANestedSequenceThatGrowsLengthensItsParent) {
  Sequence inner = S();
  Sequence outer = S();
  outer.Append(inner);
  inner.Append(Wait(0.5f));
  EXPECT_NEAR(outer.Duration(), 0.5, kEps);
}

TEST_F(Sequences, ASequenceCanBeBuiltUntilItsFirstUpdate) {
  Sequence s = S();
  s.Play();
  s.InsertCallback(0, Note("c"));
  Step(0.01);
  EXPECT_EQ(Calls(), Strings{"c"});

  Sequence late = S();
  late.Append(Wait(1));
  Step(0.01);
  Tween t = X(5, 0.1f);
  late.Insert(0, t);
  EXPECT_TRUE(log.ContainsError("Insert refused"));
  EXPECT_NEAR(late.Duration(), 1, kEps);
  EXPECT_FALSE(t.IsNested());
  RunFor(0.2);
  EXPECT_EQ(p.x, 5);  // the refused tween played on its own
}

TEST_F(Sequences, ATweenInASequenceNoLongerPlaysOnItsOwn) {
  Sequence s = S();
  s.Append(X(10, 1));
  RunTo(0.5);
  EXPECT_NEAR(p.x, 5, kEps);
}

TEST_F(Sequences, ATweenPutIntoASequenceByACallbackOfTheFrameIsDrivenByItAlone) {
  // The newest tween, made before the frame, goes into a sequence while the frame is
  // still on its way to it; a tween the same callback makes waits for the next frame.
  Sequence s;
  Tween t;
  Tweening::DelayedCall(0, [&] {
    s.Append(t);
    Alpha(10, 1);
  });
  s = S();
  t = X(10, 1);
  Step(0.01);
  EXPECT_TRUE(t.IsNested());
  EXPECT_EQ(p.alpha, 0);
  RunTo(0.5);
  EXPECT_NEAR(p.x, 5, 1e-3);
  EXPECT_NEAR(p.alpha, 4.9, 1e-3);
  EXPECT_EQ(Tweening::ActiveCount(), 2);
}

// Tweens a sequence refuses, each with its reason; the refused tween plays on alone.
struct RefusalCase {
  const char* name;
  std::function<Tween(Sequences&)> make;
  const char* reason;
};

class Refusals : public Sequences, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, RefusedTweensAreLoggedAndLeftAlone) {
  Tween t = GetParam().make(*this);
  Sequence s = S();
  s.Append(t);
  EXPECT_TRUE(log.ContainsError(GetParam().reason)) << GetParam().reason;
  EXPECT_FALSE(t.IsNested() && !std::string(GetParam().name).starts_with("InAnother"));
  EXPECT_NEAR(s.Duration(), 0, kEps);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Refusals,
    ::testing::Values(
        RefusalCase{"AlreadyUpdated",
                    [](Sequences& t) {
                      Tween x = t.X(10, 1);
                      t.Step(0.01);
                      return x;
                    },
                    "already playing on its own"},
        RefusalCase{"InAnotherSequence",
                    [](Sequences& t) {
                      Tween x = t.X(10, 1);
                      Tweening::NewSequence().Append(x);
                      return x;
                    },
                    "already in a sequence"},
        RefusalCase{"Killed",
                    [](Sequences& t) {
                      Tween x = t.X(10, 1);
                      x.Kill();
                      return x;
                    },
                    "not active"},
        RefusalCase{"Endless", [](Sequences& t) { return t.X(10, 1).SetLoops(-1); }, "endless loops"},
        RefusalCase{"SpeedBased", [](Sequences& t) { return t.X(10, 1).SetSpeedBased(); }, "speed-based"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, AnAlreadyRunningTweenKeepsPlayingOnItsOwnWhenRefused) {
  Tween t = X(10, 1);
  Step(0.1);
  Sequence s = S();
  s.Append(t);
  RunTo(0.5);
  EXPECT_NEAR(p.x, 5, kEps);
}

TEST_F(Sequences, ASequenceCannotHoldItself) {
  Sequence a = S();
  Sequence b = S();
  a.Append(b);
  b.Append(a);
  EXPECT_TRUE(log.ContainsError("cannot hold itself"));
}

TEST_F(Sequences, SameTimeCallbacksFireInInsertionOrderWithNestedCompletions) {
  // Frame sizes must not change the order.
  for (double frame : {0.01, 0.07, 0.5, 2.0}) {
    rec.Clear();
    Sequence s = S();
    s.InsertCallback(0.5f, Note("a"));
    s.InsertCallback(0.5f, Note("b"));
    s.Insert(0, Wait(0.5f).OnComplete(Note("t")));
    s.OnComplete(Note("s"));
    for (int i = 0; i < 1000 && s.IsActive(); ++i) Step(frame);
    ASSERT_FALSE(s.IsActive());
    EXPECT_EQ(Calls(), (Strings{"a", "b", "t", "s"})) << "frames of " << frame;
  }
}

TEST_F(Sequences, PointsThatOnlyRoundingPartsAreAtTheSameTime) {
  // 0.2 + 0.45 and 0.65 differ in their last bits: still one time, so insertion order
  // holds, whichever comes first, on a nested tween's end and on a nested start.
  for (double frame : {0.01, 0.013, 0.65, 0.325, 2.0}) {
    for (bool tweenFirst : {true, false}) {
      rec.Clear();
      Sequence s = S();
      auto tween = [&] { s.Insert(0.2f, Wait(0.45f).OnComplete(Note("t"))); };
      auto callbacks = [&] { s.InsertCallback(0.65f, Note("a")).InsertCallback(0.65f, Note("b")); };
      if (tweenFirst) tween();
      callbacks();
      if (!tweenFirst) tween();
      s.Insert(0.65f, Wait(0.1f).OnStart(Note("next")));
      for (int i = 0; i < 1000 && s.IsActive(); ++i) Step(frame);
      const Strings expected = tweenFirst ? Strings{"t", "a", "b", "next"} : Strings{"a", "b", "t", "next"};
      EXPECT_EQ(Calls(), expected) << "frames of " << frame << (tweenFirst ? ", tween first" : ", callbacks first");
    }
  }
}

TEST_F(Sequences, NestedStartAndCompletionFireWhenTheSequenceReachesThem) {
  Sequence s = S();
  s.AppendInterval(0.3f);
  s.Append(X(1, 0.2f)
               .OnStart([this] { rec("s " + Centis()); })
               .OnPlay([this] { rec("p " + Centis()); })
               .OnComplete([this] { rec("c " + Centis()); }));
  s.OnComplete([this] { rec("S " + Centis()); });
  RunTo(1);
  EXPECT_EQ(Calls(), (Strings{"s 29", "p 29", "c 49", "S 49"}));
}

TEST_F(Sequences, ANestedTweenFollowsItsParentsPauseAndDirection) {
  Sequence s = S();
  s.Append(X(1, 1)).SetAutoKill(false);
  RunTo(0.4);
  s.Pause();
  RunTo(1);
  EXPECT_NEAR(p.x, 0.4, kEps);
  s.PlayBackwards();
  RunFor(0.2);
  EXPECT_NEAR(p.x, 0.2, kEps);
}

TEST_F(Sequences, AnEaseOnASequenceWarpsItsTimeline) {
  Sequence s = S();
  s.Append(X(1, 1)).InsertCallback(0.25f, [this] { rec("c " + Centis()); }).SetEase(Ease::InQuad);
  RunTo(0.5);
  EXPECT_NEAR(p.x, 0.25, kEps);
  EXPECT_EQ(Calls(), Strings{"c 49"});  // reached when the warped position gets to 0.25
}

TEST_F(Sequences, LoopsReRunTheContents) {
  Sequence s = S();
  s.AppendCallback(Note("A")).Append(X(10, 1)).AppendCallback(Note("B")).SetLoops(3);
  s.OnComplete(Note("done"));
  RunTo(1.5);
  EXPECT_NEAR(p.x, 5, kEps);
  RunTo(3);
  EXPECT_EQ(Calls(), (Strings{"A", "B", "A", "B", "A", "B", "done"}));
}

TEST_F(Sequences, LoopsReRunTheContentsInOneLargeFrame) {
  Sequence s = S();
  s.AppendCallback(Note("A")).Append(X(10, 1)).AppendCallback(Note("B")).SetLoops(3).OnComplete(Note("done"));
  Step(10);
  EXPECT_EQ(Calls(), (Strings{"A", "B", "A", "B", "A", "B", "done"}));
  EXPECT_EQ(p.x, 10);
}

TEST_F(Sequences, YoyoSequencesRetraceTheirTweens) {
  Sequence s = S();
  s.Append(X(10, 1)).SetLoops(2, kiln::LoopType::Yoyo);
  RunTo(1.5);
  EXPECT_NEAR(p.x, 5, kEps);
  RunTo(2);
  EXPECT_NEAR(p.x, 0, kEps);
}

TEST_F(Sequences, PrependPutsTheTweenFirst) {
  Sequence s = S();
  s.Append(Marked("later", 0.2f)).Prepend(Marked("first", 0.3f));
  EXPECT_NEAR(s.Duration(), 0.5, kEps);
  RunTo(1);
  EXPECT_EQ(Calls(), (Strings{"first starts at 0", "later starts at 29"}));
}

// Long runs of small frames with nothing inside the sequence to reach, broken by the
// points inside it: child starts, the end of a nested delay, nested loop ends and
// callbacks are each reached in their own frame, also after the sequence has been sent
// back to an earlier time, and on a warped timeline.
TEST_F(Sequences, PointsInsideAreReachedOnTimeBetweenQuietFrames) {
  Sequence s = S();
  s.Append(Marked("a", 0.3f));
  s.Append(Marked("b", 0.2f).SetDelay(0.2f));
  s.Insert(0.1f, Wait(0.1f).SetLoops(3).OnStepComplete([this] { rec("loop " + Centis()); }));
  s.InsertCallback(0.65f, [this] { rec("c " + Centis()); });
  s.OnComplete([this] { rec("done " + Centis()); });
  s.SetAutoKill(false);
  RunTo(1);
  EXPECT_EQ(Calls(), (Strings{"a starts at 0", "loop 19", "loop 29", "loop 39", "b starts at 49", "c 64",
                              "done 69"}));
  rec.Clear();
  s.Goto(0.35f, true);
  RunTo(1.5);
  EXPECT_EQ(Calls(), (Strings{"loop 104", "c 129", "done 134"}));  // b has started before: no second start
}

TEST_F(Sequences, PointsOnAWarpedTimelineAreReachedOnTimeBetweenQuietFrames) {
  Sequence s = S();
  s.Append(X(1, 1));
  s.InsertCallback(0.25f, [this] { rec("c " + Centis()); });
  s.Insert(0.5f, Marked("m", 0.2f));
  s.InsertCallback(0.9f, [this] { rec("d " + Centis()); });
  s.SetEase(Ease::OutQuad);
  RunTo(2);
  EXPECT_EQ(Calls(), (Strings{"c 13", "m starts at 29", "d 68"}));
  EXPECT_EQ(p.x, 1);
}

// A sequence sent back after its looping tween has passed its first loop: the tween
// runs its loops again from the start, the frames after the jump as the first time.
TEST_F(Sequences, ALoopingTweenSentBackIntoItsFirstLoopLoopsAgain) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "restart" : "goto");
    p.x = 0;
    Sequence s = S();
    s.Append(X(10, 1).SetLoops(3)).SetAutoKill(false);
    RunFor(1.55);
    EXPECT_NEAR(p.x, 5.5, kEps);
    if (restart) s.Restart();
    else s.Goto(0.05f, true);
    const double from = restart ? 0 : 0.05;
    const double start = now;
    for (int frame = 1; frame <= 40; ++frame) {
      Step(0.03);
      const double t = std::fmod(from + (now - start), 1.0);
      EXPECT_NEAR(p.x, 10 * t, 1e-3) << "frame " << frame;
    }
    s.Kill();
  }
}

}  // namespace
}  // namespace tween_testing
