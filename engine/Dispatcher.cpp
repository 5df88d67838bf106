/*
 * Collects jobs from other threads under a mutex and runs them later in one batch.
 */
#include "engine/Dispatcher.h"

#include "engine/Engine.h"
#include "engine/Guard.h"

namespace kiln {

void Dispatcher::Enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(job));
}

void Dispatcher::Run() {
  std::vector<std::function<void()>> jobs;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch lets the jobs run unlocked, so one may call Enqueue without
    // deadlocking.
    jobs.swap(queue_);
  }
  for (auto& job : jobs) GuardedCall("[Dispatcher] job", job);
}

size_t Dispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void Dispatcher::EnqueueOnMain(std::function<void()> job) { Engine::Current().MainThread().Enqueue(std::move(job)); }

}  // namespace kiln
