// The clock and the life of a tween: frame advance, scaled and unscaled time, start,
// delay, zero length, completion and the automatic kill.
#include "TweenFixture.h"

namespace tween_testing {
namespace {

using Strings = std::vector<std::string>;

// These tests move tweens frame by frame and check the values written to the shared target `p` and
// the order of the logged callbacks. `Step` advances one frame, while `RunTo` and `RunFor` advance
// to a time or by a length of time. A tween first reads its target when it starts, then writes
// once frames reach it, completes, and is killed unless it was told to stay.
class TweenClock : public TweenTest {};

TEST_F(TweenClock, EachFrameMovesARootByTheFrameDelta) {
  X(10, 1).OnComplete(Note("complete"));
  Step(0.25);
  Step(0.25);
  EXPECT_NEAR(p.x, 5, kEps);
  Step(0.5);
  EXPECT_NEAR(p.x, 10, kEps);
  // A finished tween must not write again, so this outside value has to survive the later frames.
  p.x = 42;
  Step(0.5);
  Step(0.5);
  EXPECT_EQ(p.x, 42);
  EXPECT_EQ(Calls(), Strings{"complete"});
}

TEST_F(TweenClock, UnscaledTweensAndCallsIgnoreTheTimeScale) {
  kiln::Time::SetTimeScale(0.5f);
  Tweening::DelayedCall(0.8f, Note("A"), true);
  Tweening::DelayedCall(0.8f, Note("B"));
  X(1, 1);
  // At half scale, 0.8 s of real time is 0.4 s of scaled time: A is due, B is only halfway.
  RunTo(0.8);
  EXPECT_EQ(Calls(), Strings{"A"});
  EXPECT_NEAR(p.x, 0.4, kEps);
  RunTo(1.6);
  EXPECT_EQ(Calls(), (Strings{"A", "B"}));
  EXPECT_NEAR(p.x, 0.8, kEps);

  rec.Clear();
  kiln::Time::SetTimeScale(0);
  Tweening::DelayedCall(0.8f, Note("A'"), true);
  Tweening::DelayedCall(0.8f, Note("B'"));
  RunFor(1);
  EXPECT_EQ(Calls(), Strings{"A'"});
  EXPECT_NEAR(p.x, 0.8, kEps);
}

TEST_F(TweenClock, ANestedTweenRunsOnItsRootsClock) {
  Sequence s = Tweening::NewSequence();
  // The flag has no effect here: the sequence runs on scaled time, which stands still.
  s.Append(X(1, 1).SetIgnoreTimeScale());
  kiln::Time::SetTimeScale(0);
  RunTo(1);
  EXPECT_EQ(p.x, 0);
}

TEST_F(TweenClock, ATweenMadeInACallbackFirstMovesInTheNextUpdate) {
  // A (0.3 s) makes B (0.3 s) when it completes; frames of 0.07 s.
  double aDone = -1, bDone = -1;
  X(1, 0.3f).OnComplete([&] {
    aDone = now + 0.07;  // completes inside the frame that ends at `now + 0.07`
    Alpha(1, 0.3f).OnComplete([&] { bDone = now + 0.07; });
  });
  // A ends in the fifth frame (0.28 to 0.35). B gets none of that frame, so it needs five more and
  // ends at 0.70; sharing A's last frame would give 0.63.
  for (int i = 0; i < 12; ++i) Step(0.07);
  EXPECT_NEAR(aDone, 0.35, 1e-6);
  EXPECT_NEAR(bDone, 0.70, 1e-6);
}

TEST_F(TweenClock, RootsUpdateInCreationOrderAndTheLastWriterWins) {
  X(10, 1);
  Tween b = X(0, 1);
  float written = -1;
  // Runs after b's own write, so it records the value that must still stand when the frame is
  // over.
  b.OnUpdate([&] { written = p.x; });
  Step(0.5);
  EXPECT_EQ(p.x, written);
  RunFor(1);
  EXPECT_EQ(p.x, 0);
}

TEST_F(TweenClock, ANewTweenPlaysWithoutAPlayCall) {
  X(10, 1);
  RunTo(0.5);
  EXPECT_NEAR(p.x, 5, kEps);
}

TEST_F(TweenClock, StartValuesAreReadWhenTheTweenStarts) {
  Alpha(1, 1);
  p.alpha = 0.2f;
  RunTo(0.5);
  // 0.2 + 0.5 * (1 - 0.2) = 0.6.
  EXPECT_NEAR(p.alpha, 0.6, kEps);
}

TEST_F(TweenClock, ALaterStepOfASequenceStartsFromWhereTheEarlierLeftIt) {
  p.x = 5;
  Sequence s = Tweening::NewSequence();
  s.Append(X(10, 1)).Append(X(0, 1));
  RunTo(1.5);
  // The second step runs from 10 to 0 and is halfway. Had it read its start of 5 when made, this
  // would be 2.5.
  EXPECT_NEAR(p.x, 5, kEps);
}

TEST_F(TweenClock, DuringTheDelayNothingIsReadWrittenOrRaised) {
  X(10, 1).SetDelay(0.5f).OnStart([&] { rec("start at " + std::to_string(static_cast<int>(std::lround(now * 100)))); });
  RunTo(0.45);
  EXPECT_TRUE(Calls().empty());
  p.x = 3;
  RunTo(1.0);
  // Half of the way from 3 to 10, since the write during the delay still counts as the start
  // value.
  EXPECT_NEAR(p.x, 6.5, kEps);
  // Raised in the frame that crosses 0.5: the one from 0.49 to 0.50.
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0], "start at 49");
}

TEST_F(TweenClock, ZeroLengthTweensAndEmptySequencesFinishInTheNextUpdate) {
  Tweening::NewSequence().OnComplete(Note("empty"));
  p.alpha = 1;
  Alpha(0, 0).OnComplete(Note("fade"));
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(p.alpha, 1);
  Step(0.01);
  EXPECT_EQ(p.alpha, 0);
  EXPECT_EQ(Calls(), (Strings{"empty", "fade"}));
}

TEST_F(TweenClock, AZeroLengthTweenFinishesEvenWhenTheFrameTakesNoTime) {
  kiln::Time::SetTimeScale(0);
  X(3, 0).OnComplete(Note("done"));
  // The scaled delta is 0, so completion can't depend on time having passed.
  Step(0.01);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(Calls(), Strings{"done"});
}

TEST_F(TweenClock, AnEmptySequenceWithADelayCompletesAfterTheDelay) {
  Tweening::NewSequence().SetDelay(0.6f).OnComplete(Note("done"));
  RunTo(0.59);
  EXPECT_TRUE(Calls().empty());
  RunTo(0.6);
  EXPECT_EQ(Calls(), Strings{"done"});
}

TEST_F(TweenClock, ATweenKeptAliveStaysAtItsEndAndCanRunBack) {
  Sequence s = Tweening::NewSequence();
  s.Append(Alpha(1, 0.5f)).SetAutoKill(false).OnComplete(Note("complete"));
  RunTo(0.6);
  EXPECT_TRUE(s.IsActive());
  EXPECT_TRUE(s.IsComplete());
  EXPECT_FALSE(s.IsPlaying());
  s.PlayBackwards();
  RunFor(0.25);
  // Running back starts from the end at 0.5 s, not from the 0.6 s already run, which would leave
  // 0.7 here.
  EXPECT_NEAR(p.alpha, 0.5, kEps);
  RunFor(0.25);
  EXPECT_NEAR(p.alpha, 0, kEps);
  RunFor(0.5);
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(Calls(), Strings{"complete"});
}

TEST_F(TweenClock, OnCompleteFiresOnceWithTheValueOnItsEnd) {
  std::vector<float> seen;
  X(10, 0.3f).OnComplete([&] { seen.push_back(p.x); });
  for (int i = 0; i < 40; ++i) Step(0.01);
  ASSERT_EQ(seen.size(), 1u);
  // Exact on purpose: the last write lands on the end value, whatever rounding the summed frames
  // carry.
  EXPECT_EQ(seen[0], 10);
}

TEST_F(TweenClock, ATweenIsKilledAutomaticallyAfterItsEnd) {
  Tween t = X(1, 0.1f);
  RunTo(0.1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweening::ActiveCount(), 0);
}

TEST_F(TweenClock, EachEngineHasItsOwnTweens) {
  Tween t = X(1, 10);
  Tween inner;
  {
    kiln::Engine other;  // current while it lives
    EXPECT_EQ(Tweening::ActiveCount(), 0);
    // The handle is declared outside the block so that it outlives the engine holding its tween.
    inner = Alpha(1, 10);
    other.Tick(1);
    EXPECT_NEAR(p.alpha, 0.1, kEps);
    EXPECT_EQ(p.x, 0);
  }
  EXPECT_FALSE(inner.IsActive());  // gone with its engine
  EXPECT_TRUE(t.IsActive());
  // Drives the first engine again: x makes its first move, and alpha stays where the other engine
  // left it.
  Step(1);
  EXPECT_NEAR(p.x, 0.1, kEps);
  EXPECT_NEAR(p.alpha, 0.1, kEps);
}

}  // namespace
}  // namespace tween_testing
