/*
 * Checks how named job lists run coroutines one after another, each list independently of the
 * others. Jobs and their callbacks write to a shared recorder, and the tests compare its lines
 * with the exact order expected after a number of frames. Priorities decide where a job enters its
 * list, while Break, Restore and Clear halt a list, start it again or empty it. Run-out callbacks
 * fire when a list has nothing left to do.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "foundation/jobs/JobManager.h"
#include "support/EngineFixture.h"

using Corvane::Utils::Jobs::JobManager;
using Corvane::Utils::Jobs::JobPriority;
using testing_support::Recorder;

namespace {

class JobLists : public testing_support::EngineTest {
 protected:

  // A job that records its start and its end, `frames` frames later.
  static kiln::Routine Work(Recorder* rec, std::string name, int frames) {
    (*rec)(name + " start");
    // The coroutine frame holds its own copy of the name, so the text is still there after these
    // suspensions.
    for (int i = 0; i < frames; ++i) co_await kiln::NextFrame{};
    (*rec)(name + " end");
  }
  // Suspends once before it throws, so the error comes up while the manager is resuming the job
  // and not inside AddJob.
  static kiln::Routine Broken(Recorder* rec) {
    (*rec)("broken start");
    co_await kiln::NextFrame{};
    throw std::runtime_error("download failed");
  }
  // The callback also writes the list name it is given, which shows that the manager passes the
  // right one.
  void Add(std::string name, int frames = 1, JobPriority p = JobPriority::Default, const std::string& list = "L") {
    jobs.AddJob(Work(&rec, name, frames), [this, name](const std::string& l) { rec(name + " callback " + l); }, p,
                list);
  }

  // Members are initialised after the base fixture, so the engine is in place when the manager is
  // asked for.
  JobManager& jobs = *JobManager::Instance();
  Recorder rec;
};

// The first job starts inside AddJob, before any frame. Four jobs of one frame each finish in four
// frames because the next one starts in the same frame in which its predecessor ends.
TEST_F(JobLists, JobsRunInOrderAndHighGoesNext) {
  Add("a");
  Add("b");
  Add("c");
  Add("h", 1, JobPriority::High);  // added while a runs: runs second
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start"}));
  Frames(4);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start", "a end", "a callback L", "h start", "h end",
                                                 "h callback L", "b start", "b end", "b callback L", "c start",
                                                 "c end", "c callback L"}));
}

// Neither list waits for a frame or for the other: both starts are recorded as soon as the jobs
// are added.
TEST_F(JobLists, ListsRunSideBySide) {
  Add("a", 2, JobPriority::Default, "one");
  Add("b", 2, JobPriority::Default, "two");
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start", "b start"}));
}

TEST_F(JobLists, RunOutCallbacksFireOnceInOrder) {
  Recorder out;
  // A list that has no work counts as run out, so the callback runs inside the subscribe call.
  jobs.SubscribeToEndOneCall([&](const std::string& l) { out("idle " + l); }, "unknown");
  EXPECT_EQ(out.calls, (std::vector<std::string>{"idle unknown"}));
  out.Clear();
  Add("a");
  jobs.SubscribeToEndOneCall([&](const std::string&) { out("first"); }, "L");
  jobs.SubscribeToEndOneCall([&](const std::string&) { out("second"); }, "L");
  Frames(1);
  EXPECT_EQ(out.calls, (std::vector<std::string>{"first", "second"}));
  // This job makes the list run out a second time; the count stays at 2 because the callbacks were
  // dropped after their first call.
  Add("b");
  Frames(2);
  EXPECT_EQ(out.calls.size(), 2u);
}

// The action runs inside AddJob at frame 0, yet the next job starts only at frame 1. A null end
// callback is allowed.
TEST_F(JobLists, ActionJobHoldsItsListForOneFrame) {
  jobs.AddJob([&] { rec("action at " + std::to_string(kiln::Time::FrameCount())); }, nullptr, JobPriority::Default,
              "L");
  Add("next");
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"action at 0"}));
  Frames(1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"action at 0", "next start"}));
}

// The interrupt starts inside AddJob and a is dropped, not paused. It would have ended in the
// third frame, so running three frames shows that it does not come back, while the queued b still
// gets its turn.
TEST_F(JobLists, InterruptStopsTheCurrentJobAndItsCallbackNeverRuns) {
  Add("a", 3);
  Add("b");
  Add("i", 1, JobPriority::Interrupt);
  Frames(3);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start", "i start", "i end", "i callback L", "b start", "b end",
                                                 "b callback L"}));
}

// The first interrupt replaces b at once, but the second does not replace the first. They need 2 +
// 1 frames; the fourth shows that b stays gone.
TEST_F(JobLists, InterruptDuringAnInterruptWaitsAtTheHead) {
  Add("b");
  Add("i1", 2, JobPriority::Interrupt);
  Add("i2", 1, JobPriority::Interrupt);
  Frames(4);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"b start", "i1 start", "i1 end", "i1 callback L", "i2 start",
                                                 "i2 end", "i2 callback L"}));
}

TEST_F(JobLists, BreakHaltsAndRestoreDropsTheBrokenJob) {
  Add("a", 2);
  jobs.Break("L");
  Add("b");
  Recorder out;
  // The halted list still has b waiting, so it does not count as run out and the callback must
  // wait.
  jobs.SubscribeToEndOneCall([&](const std::string&) { out("empty"); }, "L");
  Frames(3);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start"}));
  EXPECT_TRUE(out.calls.empty());
  // Starts b at once, which is why a single frame is enough for it to end. The job that was broken
  // off is not started again.
  jobs.Restore("L");
  Frames(1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start", "b start", "b end", "b callback L"}));
  EXPECT_EQ(out.calls, (std::vector<std::string>{"empty"}));
}

// Starting the next job while a is still running would put two jobs of one list side by side, so
// Restore only acts on a halted list and otherwise logs a warning.
TEST_F(JobLists, RestoreOfARunningListIsIgnored) {
  Add("a", 2);
  Add("b");
  jobs.Restore("L");
  EXPECT_TRUE(log.ContainsWarning("not halted"));
  Frames(4);
  // b started only after a, never beside it.
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"a start", "a end", "a callback L", "b start", "b end",
                                                 "b callback L"}));
}

TEST_F(JobLists, ClearEmptiesTheQueueAndKeepsRunOutCallbacks) {
  Add("a", 2);
  Add("b");
  Recorder out;
  jobs.SubscribeToEndOneCall([&](const std::string&) { out("empty"); }, "L");
  jobs.Clear("L");
  EXPECT_EQ(jobs.QueuedCount("L"), 0u);
  // Clear also halts the list, so it takes a Restore to bring it back. With nothing queued, that
  // Restore finds the list run out and calls the waiting callback without a frame passing.
  EXPECT_TRUE(jobs.IsHalted("L"));
  jobs.Restore("L");
  EXPECT_EQ(out.calls, (std::vector<std::string>{"empty"}));
  EXPECT_EQ(jobs.CurrentJob("L"), nullptr);
  // Lists named first by these calls exist and are empty.
  jobs.Break("fresh");
  EXPECT_EQ(jobs.CurrentJob("fresh"), nullptr);
  // There was no job to break off, so the list is not left halted.
  EXPECT_FALSE(jobs.IsHalted("fresh"));
}

// Unlike an interrupted job, a failed one still gets its callback, and the list moves on to the
// next job in the same frame.
TEST_F(JobLists, AFailingJobIsLoggedAndTheListGoesOn) {
  jobs.AddJob(Broken(&rec), [&](const std::string&) { rec("broken callback"); }, JobPriority::Default, "L");
  Add("next");
  Frames(2);
  EXPECT_TRUE(log.ContainsError("ended by an error: download failed"));
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"broken start", "broken callback", "next start", "next end",
                                                 "next callback L"}));
}

}  // namespace
