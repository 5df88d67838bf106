/*
 * Drives the timer controller with a wall clock and frame ticks that the tests move by hand.
 * Starting a timer under a key reports the remaining whole seconds at once, later ticks report
 * again, and -1 marks the end, after which the timer is gone. The remaining time comes from the
 * deadline and the wall clock, not from adding up frames. A subscription token controls how long
 * each callback is heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TimeSpan.h"
#include "foundation/ApplicationHelper.h"
#include "shell/TimerController.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Modules::Timer::TimerController;
using kiln::DateTime;
using kiln::TimeSpan;

// Lists the values a timer reported, in order.
struct Values {
  std::vector<long long> seen;
  auto Callback() {
    // The callback holds a pointer to this object, so it must outlive every report the timer can
    // still make.
    return [this](long long v) { seen.push_back(v); };
  }
};

class TimerControllerTest : public testing_support::EngineTest {
 protected:
  TimerController& Timers() { return *TimerController::Instance(); }
  // Moves the wall clock and the frame clock together by 0.1 s steps.
  void Run(double seconds) {
    // Adding 0.1 ten times gives slightly less than 1, so without the small margin Run(1) would
    // take an eleventh step.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
      // The wall clock moves first, so the tick that follows already sees the new time.
      clock.Advance(TimeSpan::FromSeconds(0.1));
      Tick(0.1f);
    }
  }
  DateTime LocalIn(double seconds) { return DateTime::Now() + TimeSpan::FromSeconds(seconds); }
  kiln::Subscription token;
};

TEST_F(TimerControllerTest, CountsDownToZeroThenReportsMinusOneOnceAndIsGone) {
  Values v;
  auto timer = Timers().PlayTimer("Offer", LocalIn(10), v.Callback(), false, token);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(v.seen, (std::vector<long long>{10}));
  Run(11);
  // Only twelve different values exist from 10 down to -1, so thirty reports mean that values
  // repeat within a second.
  ASSERT_GE(v.seen.size(), 30u);
  EXPECT_EQ(v.seen.back(), -1);
  EXPECT_EQ(std::count(v.seen.begin(), v.seen.end(), -1), 1);
  EXPECT_NE(std::find(v.seen.begin(), v.seen.end(), 0), v.seen.end());
  // Sorted when read backwards means that the values never rise from one report to the next.
  EXPECT_TRUE(std::is_sorted(v.seen.rbegin(), v.seen.rend()));
  EXPECT_EQ(Timers().Find("Offer"), nullptr);
  Run(2);
  EXPECT_EQ(std::count(v.seen.begin(), v.seen.end(), -1), 1);
  EXPECT_FALSE(Timers().IsTicking());
}

TEST_F(TimerControllerTest, AnExistingKeyKeepsItsDeadlineAndTellsEverySubscriber) {
  Values first, second;
  Timers().PlayTimer("Spin", LocalIn(100), first.Callback(), false, token);
  kiln::Subscription other;
  // Neither the new deadline nor the UTC flag is taken over. The call adds a subscriber and
  // reports the current value to both, which is why the first list gets a second 100.
  auto timer = Timers().PlayTimer("Spin", LocalIn(5), second.Callback(), true, other);
  EXPECT_EQ(second.seen, (std::vector<long long>{100}));
  EXPECT_EQ(first.seen, (std::vector<long long>{100, 100}));
  EXPECT_FALSE(timer->IsUtc());
}

TEST_F(TimerControllerTest, ADeadlineAlreadyPastReportsMinusOneAndStoresNothing) {
  Values v;
  auto timer = Timers().PlayTimer("Old", LocalIn(-3), v.Callback(), false, token);
  // Callers must expect null here: the callback has already received its -1 and there is no timer
  // to hold.
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(v.seen, (std::vector<long long>{-1}));
  EXPECT_EQ(Timers().Count(), 0u);
  EXPECT_FALSE(Timers().IsTicking());
}

// Columns: seconds to the deadline -> the value reported (halves go to the even neighbour).
class RoundingTable : public TimerControllerTest, public ::testing::WithParamInterface<std::pair<double, long long>> {};
TEST_P(RoundingTable, RemainingSecondsRoundHalfToEven) {
  Values v;
  Timers().PlayTimer("R", LocalIn(GetParam().first), v.Callback(), false, token);
  EXPECT_EQ(v.seen.front(), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Cases, RoundingTable,
                         ::testing::Values(std::pair{2.5, 2LL}, std::pair{3.5, 4LL}, std::pair{0.4, 0LL},
                                           std::pair{-0.5, 0LL}, std::pair{-0.6, -1LL}));

TEST_F(TimerControllerTest, UtcAndLocalTimersForOneInstantExpireTogetherInAnyZone) {
  clock.SetUtcOffset(TimeSpan::FromHours(5));
  Values local, utc;
  DateTime instantUtc = DateTime::UtcNow() + TimeSpan::FromSeconds(3);
  Timers().PlayTimer("L", instantUtc.ToLocalTime(), local.Callback(), false, token);
  kiln::Subscription t2;
  Timers().PlayTimer("U", instantUtc, utc.Callback(), true, t2);
  EXPECT_EQ(local.seen, utc.seen);
  clock.Advance(TimeSpan::FromSeconds(60));  // the device clock jumps
  // Only 0.3 s of frame time passes while the wall clock has moved on by more than a minute, so
  // counting frames would not end these timers.
  Run(0.3);
  EXPECT_EQ(local.seen.back(), -1);
  EXPECT_EQ(utc.seen.back(), -1);
}

TEST_F(TimerControllerTest, ResumingAfterALongPauseReportsExpiryAtOnce) {
  Values v;
  Timers().PlayTimer("Bonus", LocalIn(30), v.Callback(), false, token);
  engine.SetApplicationPaused(true);
  clock.Advance(TimeSpan::FromHours(2));
  engine.SetApplicationPaused(false);
  // No tick has run since the pause, so the resume itself must update the timers.
  EXPECT_EQ(v.seen.back(), -1);
  EXPECT_EQ(Timers().Count(), 0u);
}

TEST_F(TimerControllerTest, ASubscriberDroppedByItsTokenHearsNothingMore) {
  Values v;
  Timers().PlayTimer("T", LocalIn(10), v.Callback(), false, token);
  token.Reset();
  Run(1);
  EXPECT_EQ(v.seen, (std::vector<long long>{10}));
}

TEST_F(TimerControllerTest, ASubscriberMayRemoveTimersDuringAnUpdate) {
  Values v;
  kiln::Subscription t2;
  Timers().PlayTimer("B", LocalIn(50), v.Callback(), false, t2);
  Timers().PlayTimer("A", LocalIn(0.2), [&](long long s) {
    // Runs while the controller is working through its timers, so removal must not upset that
    // pass. The lookup is tested first because RemoveTimer takes a reference.
    if (s < 0 && Timers().Find("B")) Timers().RemoveTimer(*Timers().Find("B"));
  }, false, token);
  Run(1);
  EXPECT_EQ(Timers().Count(), 0u);
  EXPECT_FALSE(Timers().IsTicking());
}

TEST_F(TimerControllerTest, TheCommonTimerNeverRunsOut) {
  Values v;
  auto timer = Timers().PlayCommonTimer(v.Callback(), token);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Key(), "CommonTimer");
  Run(1);
  EXPECT_GT(v.seen.back(), 0);
}

TEST_F(TimerControllerTest, TimerUpdatesStopOnceTheApplicationQuits) {
  Values v;
  Timers().PlayTimer("Q", LocalIn(100), v.Callback(), false, token);
  size_t before = v.seen.size();
  Corvane::Utils::ApplicationHelper::Quit();
  EXPECT_TRUE(Corvane::Utils::ApplicationHelper::IsQuitting());
  // Called directly, so that the silence comes from the quit check and not from a missing tick.
  TimerController::Instance()->UpdateTimer();
  EXPECT_EQ(v.seen.size(), before);
}

}  // namespace
