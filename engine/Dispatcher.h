#pragma once
// The main-thread dispatcher: other threads enqueue work, the frame runs it once
// per frame in the order enqueued. Enqueue is thread-safe; the jobs run on the
// main thread, each guarded so a failing job is logged and the rest still run.
#include <functional>
#include <mutex>
#include <vector>

namespace kiln {

class Dispatcher {
 public:
  void Enqueue(std::function<void()> job);
  // Runs the jobs queued before this call; jobs they enqueue wait for the next frame.
  void Run();
  size_t Pending() const;

  // The current engine's dispatcher.
  static void EnqueueOnMain(std::function<void()> job);

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace kiln
