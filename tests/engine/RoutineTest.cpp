/*
 * Pins how coroutine routines are started, resumed, nested, stopped and reported by the engine's
 * frame loop. Host offers small routines that write to a Recorder; tests start them, advance
 * frames through the fixture and compare the recorded calls. A started routine runs at once up to
 * its first wait and goes on in the routine step of a later frame. The last tests pin the order of
 * the frame's steps and the queue that carries jobs to the main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;
using testing_support::Recorder;

namespace {

class Host : public kiln::Component {
 public:
  Recorder rec;
  bool flag = false;

  kiln::Routine WaitThen(double seconds, std::string tag) {
    co_await kiln::WaitSeconds(seconds);
    // The frame number in the entry shows when the wait ended, not just that it ended.
    rec(tag + "@" + std::to_string(kiln::Time::FrameCount()));
  }
  kiln::Routine RealWait(double seconds) {
    co_await kiln::WaitRealSeconds(seconds);
    rec("real@" + std::to_string(kiln::Time::FrameCount()));
  }
  kiln::Routine Child() {
    rec("child start");
    co_await kiln::NextFrame{};
    rec("child end");
  }
  kiln::Routine Parent() {
    rec("parent start");
    // The child starts within the parent's own step, and the parent goes on in the same frame in
    // which the child ends.
    co_await Child();
    rec("parent end");
  }
  kiln::Routine Failing() {
    // Waits once, so the error arises while a frame resumes the routine and not inside
    // StartRoutine.
    co_await kiln::NextFrame{};
    throw std::runtime_error("bad step");
  }
  kiln::Routine CatchesChild() {
    try {
      co_await Failing();
    } catch (const std::exception& e) {
      rec(std::string("caught ") + e.what());
    }
  }
  kiln::Routine Until() {
    co_await kiln::WaitUntil([this] { return flag; });
    rec("until");
  }
  kiln::Routine Forever() {
    for (;;) {
      co_await kiln::NextFrame{};
      rec("tick");
    }
  }
  kiln::Routine Async(std::shared_ptr<kiln::AsyncOperation> op) {
    co_await kiln::WaitAsync(op);
    rec("async");
  }
};

class Routines : public EngineTest {
 protected:
  // A plain pointer to a component that its GameObject holds. The base class is constructed first,
  // so the engine member exists by the time the object is created.
  Host* host = kiln::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(Routines, AZeroWaitStillTakesOneFrame) {
  host->StartRoutine(host->WaitThen(0, "zero"));
  EXPECT_TRUE(host->rec.calls.empty());
  Frames(1);
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"zero@1"}));
}

TEST_F(Routines, ScaledAndRealWaitsFollowTheirClocks) {
  // Each tick adds 0.25 real seconds and 0.125 scaled ones: 4 x 0.25 and 8 x 0.125 both give 1.
  // These steps are exact in binary, so rounding cannot shift the frame.
  kiln::Time::SetTimeScale(0.5f);
  host->StartRoutine(host->WaitThen(1, "scaled"));
  host->StartRoutine(host->RealWait(1));
  for (int i = 0; i < 10; ++i) Tick(0.25f);
  // 1 real second after 4 frames; 1 scaled second after 8.
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"real@4", "scaled@8"}));
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  host->StartRoutine(host->Parent());
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"parent start", "child start"}));
  Frames(1);
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST_F(Routines, ErrorsPropagateToTheAwaitingRoutineOrAreLogged) {
  host->StartRoutine(host->CatchesChild());
  // The same failing routine, but with nobody awaiting it, so its error has to end up in the log.
  kiln::RoutineHandle bare = host->StartRoutine(host->Failing());
  Frames(1);
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"caught bad step"}));
  EXPECT_TRUE(log.ContainsError("routine ended by an error: bad step"));
  EXPECT_FALSE(bare.IsRunning());
}

TEST_F(Routines, PredicateAndAsyncWaits) {
  auto op = std::make_shared<kiln::AsyncOperation>();
  host->StartRoutine(host->Until());
  host->StartRoutine(host->Async(op));
  // Three frames without a result show that neither wait ends by itself.
  Frames(3);
  EXPECT_TRUE(host->rec.calls.empty());
  host->flag = true;
  op->Finish();
  Frames(1);
  // Both waits end in the same frame, and the routines resume in the order they were started.
  EXPECT_EQ(host->rec.calls, (std::vector<std::string>{"until", "async"}));
}

TEST_F(Routines, RoutinesEndWithTheirHostAndCanBeStopped) {
  kiln::RoutineHandle h = host->StartRoutine(host->Forever());
  Frames(2);
  EXPECT_EQ(host->rec.calls.size(), 2u);
  h.Stop();
  Frames(2);
  EXPECT_EQ(host->rec.calls.size(), 2u);

  h = host->StartRoutine(host->Forever());
  host->GetGameObject().SetActive(false);
  // Deactivating the host ends its routines at once, with no frame in between.
  EXPECT_FALSE(h.IsRunning());
  // Starting on an inactive host gives an empty handle and logs an error instead of throwing.
  EXPECT_TRUE(host->StartRoutine(host->Forever()).Empty());
  EXPECT_TRUE(log.ContainsError("is inactive"));
  host->GetGameObject().SetActive(true);

  h = host->StartRoutine(host->Forever());
  // Destruction is carried out during a frame, hence the Frames call before the handle is checked.
  kiln::Destroy(&host->GetGameObject());
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(engine.RunningRoutines(), 0u);
}

// Pins the frame order: Update -> tweens -> routines -> LateUpdate -> dispatcher -> destroys.
class Orderer : public kiln::Component {
 public:
  // Not owned. It must be set before the first frame, because Update uses it unchecked.
  Recorder* rec = nullptr;
  kiln::Routine Loop() {
    for (;;) {
      co_await kiln::NextFrame{};
      (*rec)("routine");
    }
  }

 protected:
  void Update() override { (*rec)("Update"); }
  void LateUpdate() override { (*rec)("LateUpdate"); }
  void OnDestroy() override { (*rec)("destroy"); }
};

TEST_F(Routines, FrameOrderIsPinned) {
  Recorder rec;
  auto* o = kiln::GameObject::Create("o")->AddComponent<Orderer>();
  o->rec = &rec;
  o->StartRoutine(o->Loop());
  auto s1 = engine.AddPhaseHook(kiln::FramePhase::Input, [&] { rec("input"); });
  auto s2 = engine.AddPhaseHook(kiln::FramePhase::Tweens, [&] { rec("tweens"); });
  auto s3 = engine.AddPhaseHook(kiln::FramePhase::WebRequests, [&] { rec("web"); });
  auto s4 = engine.AddPhaseHook(kiln::FramePhase::Render, [&] { rec("render"); });
  engine.MainThread().Enqueue([&] { rec("dispatcher"); });
  // A first frame takes the start-up and the first queued job out of the way; the recorder is then
  // cleared so that one whole frame is compared.
  Frames(1);
  rec.Clear();
  engine.MainThread().Enqueue([&] { rec("dispatcher"); });
  // Marked before the frame, yet the object still gets its Update, routine step and LateUpdate in
  // it; the removal comes after the web step.
  kiln::Destroy(&o->GetGameObject());
  Frames(1);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"input", "Update", "tweens", "routine", "LateUpdate", "dispatcher",
                                                 "web", "destroy", "render"}));
}

TEST_F(Routines, DispatcherTakesJobsFromOtherThreads) {
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) kiln::Dispatcher::EnqueueOnMain([&] { ++ran; });
    });
  // The threads are joined before the frame, so all 4 x 100 jobs are queued by then.
  for (auto& t : threads) t.join();
  // A job that throws must be logged and must not break out of the frame.
  engine.MainThread().Enqueue([] { throw std::runtime_error("job broke"); });
  Frames(1);
  EXPECT_EQ(ran.load(), 400);
  EXPECT_TRUE(log.ContainsError("job broke"));
}

}  // namespace
