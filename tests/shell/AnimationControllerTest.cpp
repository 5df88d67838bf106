// The animation streams on the real tweening library: queue, parallel tweens, pause,
// the run-out event and release.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/Tweening.h"
#include "shell/AnimationController.h"
#include "shell/AnimationControllerExtensions.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Utils::Animations::AnimationController;
using Corvane::Utils::Animations::AnimationControllerExtensions;
using Corvane::Utils::Animations::AnimationStreamState;
using Corvane::Utils::Animations::AnimationStreamType;
using kiln::Tween;
using kiln::Tweening;
using Strings = std::vector<std::string>;

class AnimationStreams : public testing_support::EngineTest {
 public:
  AnimationStreams() {
    subscription = controller().EventStreamRunOutAndEmpty.Add([this](AnimationStreamType s) {
      rec("empty " + std::to_string(static_cast<int>(s)) + " at " + Centis());
    });
  }
  // Asks for the instance on each call and keeps no reference, so that calls made after Release
  // reach the fresh controller.
  static AnimationController& controller() { return AnimationController::Instance(); }
  void Step(double dt) {
    // The engine ticks before `now` moves, so callbacks record the time at which their frame
    // began. A tween of 0.3 seconds takes 30 frames of 0.01 and is recorded as ending at 29; the
    // next one starts in the following frame, at 30.
    engine.Tick(static_cast<float>(dt));
    now += dt;
  }
  // Takes a point in time, not a duration. The last step is shortened to land on t, and the 1e-9
  // margin prevents an extra tiny frame when the summed steps fall just short.
  void RunTo(double t) {
    while (now < t - 1e-9) Step(std::min(0.01, t - now));
  }
  // Rounds, because `now` is a sum of small steps: a total slightly under 0.29 would be cut to 28.
  std::string Centis() const { return std::to_string(static_cast<int>(std::lround(now * 100))); }
  // A tween of `seconds` that records when it starts and ends.
  Tween Timed(const std::string& name, float seconds) {
    return Tweening::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, seconds)
        .OnStart([this, name] { rec(name + " starts " + Centis()); })
        .OnComplete([this, name] { rec(name + " ends " + Centis()); });
  }
  static kiln::Sequence Interval(float seconds) {
    kiln::Sequence s = Tweening::NewSequence();
    s.AppendInterval(seconds);
    return s;
  }

  testing_support::Recorder rec;
  // Declared after rec and so destroyed before it, since the handler writes to rec.
  kiln::Subscription subscription;
  double now = 0;
  static constexpr auto Game = AnimationStreamType::Game;
};

TEST_F(AnimationStreams, EveryStreamStartsActiveAndEmpty) {
  for (auto s : {AnimationStreamType::UI, AnimationStreamType::Game, AnimationStreamType::BeforeGame})
    EXPECT_FALSE(controller().HaveAnimationsInStream(s));
  controller().AddAnimation(AnimationStreamType::BeforeGame, Timed("A", 0.1f));
  RunTo(0.2);
  // The 0.1 seconds are ten frames, the last of which begins at 9. The run-out event comes in that
  // same frame, and 2 is the number of BeforeGame.
  EXPECT_EQ(rec.calls, (Strings{"A starts 0", "A ends 9", "empty 2 at 9"}));
}

TEST_F(AnimationStreams, AParallelIntervalPlaysAtOnceAndTheStreamRunsOutOnce) {
  AnimationControllerExtensions::AddToStreamParallel(Interval(0.5f), Game);
  EXPECT_TRUE(controller().HaveAnimationsInStream(Game));
  RunTo(1);
  EXPECT_EQ(rec.calls, Strings{"empty 1 at 49"});
  EXPECT_FALSE(controller().HaveAnimationsInStream(Game));
}

TEST_F(AnimationStreams, QueuedTweensPlayOneAfterTheOther) {
  AnimationControllerExtensions::AddToStream(Timed("A", 0.3f), Game);
  AnimationControllerExtensions::AddToStream(Timed("B", 0.3f), Game);
  RunTo(1);
  // There is no run-out event at 29, because B is still waiting in the queue when A ends.
  EXPECT_EQ(rec.calls, (Strings{"A starts 0", "A ends 29", "B starts 30", "B ends 59", "empty 1 at 59"}));
}

TEST_F(AnimationStreams, AQueuedTweenWaitsForTheParallelOnes) {
  controller().AddParallelAnimation(Game, Timed("P", 0.5f));
  controller().AddAnimation(Game, Timed("Q", 0.2f));
  RunTo(1);
  EXPECT_EQ(rec.calls, (Strings{"P starts 0", "P ends 49", "Q starts 50", "Q ends 69", "empty 1 at 69"}));
}

TEST_F(AnimationStreams, AParallelTweenRunsBesideThePlayingHeadAndTheNextWaitsForBoth) {
  controller().AddAnimation(Game, Timed("A", 0.3f));
  controller().AddAnimation(Game, Timed("C", 0.1f));
  RunTo(0.1);
  controller().AddParallelAnimation(Game, Timed("P", 0.5f));
  RunTo(1);
  // P joins at 10 and runs 50 frames, to 59. C was next in line when A ended at 29 but has to wait
  // for P as well, so it starts at 60.
  EXPECT_EQ(rec.calls, (Strings{"A starts 0", "P starts 10", "A ends 29", "P ends 59", "C starts 60", "C ends 69",
                                "empty 1 at 69"}));
}

TEST_F(AnimationStreams, APausedStreamHoldsEverythingUntilActivated) {
  controller().SetStreamState(Game, AnimationStreamState::Paused);
  controller().AddParallelAnimation(Game, Timed("R", 0.3f));
  controller().AddAnimation(Game, Timed("S", 0.2f));
  RunTo(1);
  EXPECT_TRUE(rec.calls.empty());
  controller().SetStreamState(Game, AnimationStreamState::Active);
  RunTo(2);
  // Both tweens were added during the pause, yet their full lengths count from the activation at
  // 100. Once it is lifted, the usual order applies: the queued S waits for the parallel R.
  EXPECT_EQ(rec.calls, (Strings{"R starts 100", "R ends 129", "S starts 130", "S ends 149", "empty 1 at 149"}));
}

TEST_F(AnimationStreams, PausingMidwayFreezesTheStream) {
  controller().AddAnimation(Game, Timed("A", 0.5f));
  RunTo(0.2);
  controller().SetStreamState(Game, AnimationStreamState::Paused);
  RunTo(2);
  controller().SetStreamState(Game, AnimationStreamState::Active);
  RunTo(3);
  // A had played 20 of its 50 frames before the pause. The other 30 begin at 200, so the last one
  // begins at 229.
  EXPECT_EQ(rec.calls, (Strings{"A starts 0", "A ends 229", "empty 1 at 229"}));
}

TEST_F(AnimationStreams, ReleaseKillsEverythingQuietlyAndTheNextUseIsFresh) {
  float x = 0;
  controller().SetStreamState(Game, AnimationStreamState::Paused);
  controller().AddAnimation(AnimationStreamType::UI, Timed("U", 0.5f));
  controller().AddParallelAnimation(AnimationStreamType::BeforeGame,
                                    Tweening::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f));
  RunTo(0.2);
  // Drops the start of U, so that whatever is recorded after this comes from the release or later.
  // Both tweens are 0.2 seconds into 0.5 here and would finish by 1 if they were still alive.
  rec.Clear();
  float frozen = x;
  controller().Release();
  RunTo(1);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(x, frozen);
  AnimationController& fresh = controller();
  EXPECT_FALSE(fresh.HaveAnimationsInStream(Game));
  fresh.AddAnimation(Game, Timed("G", 0.1f));  // Game is active again
  RunTo(1.2);
  // No run-out event is expected, since the fixture subscribed to the controller that was released
  // and the fresh one has no handlers.
  EXPECT_EQ(rec.calls, (Strings{"G starts 100", "G ends 109"}));
}

TEST_F(AnimationStreams, AHandlerAddedToAnEmptyStreamWaitsForALaterCompletion) {
  Strings late;
  // Subscribing to a stream that is already empty fires nothing. The event marks the moment a
  // stream runs out, here at 59 with the tween added at 50.
  auto token = controller().EventStreamRunOutAndEmpty.Add([&](AnimationStreamType s) {
    if (s == Game) late.push_back("late " + Centis());
  });
  RunTo(0.5);
  EXPECT_TRUE(late.empty());
  controller().AddAnimation(Game, Timed("A", 0.1f));
  RunTo(1);
  EXPECT_EQ(late, Strings{"late 59"});
}

TEST_F(AnimationStreams, AnyStateOtherThanPausedOrActiveThrowsNamingState) {
  try {
    // The cast makes a value that matches neither state. The message has to name both the argument
    // and the number, so that a log shows what was passed.
    controller().SetStreamState(Game, static_cast<AnimationStreamState>(5));
    FAIL() << "no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("state"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find('5'), std::string::npos);
  }
}

TEST_F(AnimationStreams, TheCallersTweenIsDrivenOnlyByItsWrapper) {
  float x = 0;
  // Linear easing makes half the time give half the distance, so x is 5 after 0.5 seconds. If the
  // engine also advanced the tween itself, x would be near 10.
  Tween t = Tweening::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(kiln::Ease::Linear);
  controller().AddAnimation(Game, t);
  RunTo(0.5);
  EXPECT_NEAR(x, 5, 1e-4);  // not twice as far
}

TEST_F(AnimationStreams, KillingTheWrappedTweenDoesNotStallTheStream) {
  Tween a = Timed("A", 0.3f);
  controller().AddAnimation(Game, a);
  controller().AddAnimation(Game, Timed("B", 0.1f));
  RunTo(0.1);
  a.Kill();  // ignored: the wrapper drives it
  RunTo(1);
  EXPECT_EQ(rec.calls, (Strings{"A starts 0", "A ends 29", "B starts 30", "B ends 39", "empty 1 at 39"}));
}

TEST_F(AnimationStreams, AWrapperThatNeverCompletesKeepsTheStreamBusy) {
  // An endless tween is refused by its wrapper and plays on its own; the stream moves on.
  Tween endless = Timed("E", 0.2f).SetLoops(-1);
  controller().AddAnimation(Game, endless);
  EXPECT_TRUE(log.ContainsError("endless loops"));
  RunTo(0.5);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_FALSE(controller().HaveAnimationsInStream(Game));

  // A wrapper held back for ever by its paused stream keeps the stream non-empty.
  controller().SetStreamState(AnimationStreamType::UI, AnimationStreamState::Paused);
  controller().AddAnimation(AnimationStreamType::UI, Timed("U", 0.1f));
  // Far longer than the tween's 0.1 seconds, so only the pause can explain why the stream is still
  // occupied.
  RunTo(5);
  EXPECT_TRUE(controller().HaveAnimationsInStream(AnimationStreamType::UI));
}

}  // namespace
