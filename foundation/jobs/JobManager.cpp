/*
 * Runs jobs one at a time on each named list. AddJob queues a job or launches it; Launch makes it
 * the list's current job and adds a feedback that calls Continue, which takes the next job from
 * the queue. A list counts as busy while current is set, and Break leaves it set, so a halted list
 * starts nothing until Restore, or until an Interrupt job replaces a current job of another
 * priority.
 */
#include "foundation/jobs/JobManager.h"

#include "engine/Log.h"
#include "foundation/jobs/Job.h"

namespace Corvane::Utils::Jobs {

JobManager::List& JobManager::Ensure(const std::string& listName) { return lists_[listName]; }

// The wait makes the job last into the next frame, so queued actions do not all run in one frame.
kiln::Routine JobManager::ActionRoutine(std::function<void()> action) {
  if (action) action();
  co_await kiln::NextFrame{};
}

void JobManager::AddJob(std::function<void()> action, Callback callback, JobPriority priority,
                        const std::string& listName) {
  AddJob(ActionRoutine(std::move(action)), std::move(callback), priority, listName);
}

void JobManager::AddJob(kiln::Routine routine, Callback callback, JobPriority priority, const std::string& listName) {
  List& list = Ensure(listName);
  auto job = std::make_shared<Job>(std::move(routine), *this, priority);
  if (callback) job->Subscribe([callback = std::move(callback)](const std::string& name) { callback(name); });

  // While A runs, adding B as Default, C as High and D as Default gives the queue C, B, D.
  switch (priority) {
    case JobPriority::Default:
      list.jobs.push_back(job);
      break;
    case JobPriority::High:
      list.jobs.push_front(job);
      break;
    case JobPriority::Interrupt:
      // An Interrupt job does not cut off another one but waits at the front. A current job of
      // another priority is stopped and dropped, not queued again.
      if (list.current && list.current->Priority() == JobPriority::Interrupt) {
        list.jobs.push_front(job);
      } else {
        if (list.current) list.current->Stop();
        list.halted = false;
        Launch(listName, job);
        return;
      }
      break;
  }
  if (!list.current) {
    if (auto next = GetNextTask(listName)) Launch(listName, next);
  }
}

void JobManager::Launch(const std::string& listName, const std::shared_ptr<IJob>& job) {
  lists_[listName].current = job;
  // Held weakly because the job owns this feedback; a shared_ptr here would keep the job alive for
  // good.
  std::weak_ptr<IJob> weak = job;
  // Subscribed after the callback given to AddJob, so that callback runs before the list moves on.
  job->Subscribe([this, weak, ref = kiln::Ref<JobManager>(this)](const std::string& name) {
    // The manager may be gone with its scene; and only the list's current job moves it on.
    if (!ref) return;
    auto it = lists_.find(name);
    if (it == lists_.end() || it->second.current != weak.lock()) return;
    Continue(name);
  });
  job->Start(listName);
}

void JobManager::Continue(const std::string& listName) {
  auto next = GetNextTask(listName);
  lists_[listName].current = next;
  if (next) Launch(listName, next);
}

std::shared_ptr<IJob> JobManager::GetNextTask(const std::string& listName) {
  List& list = lists_[listName];
  if (list.jobs.empty()) {
    // Moved out first, so a callback that subscribes again does not change the vector being
    // walked.
    auto callbacks = std::move(list.runOutCallbacks);
    list.runOutCallbacks.clear();
    for (auto& c : callbacks)
      if (c) c(listName);
    return nullptr;
  }
  auto job = list.jobs.front();
  list.jobs.pop_front();
  return job;
}

void JobManager::SubscribeToEndOneCall(Callback callback, const std::string& listName) {
  List& list = Ensure(listName);
  if (list.current) {
    list.runOutCallbacks.push_back(std::move(callback));
  } else if (callback) {
    callback(listName);
  }
}

void JobManager::Break(const std::string& listName) {
  List& list = Ensure(listName);
  if (list.current) {
    list.current->Stop();
    list.halted = true;
  }
}

void JobManager::Restore(const std::string& listName) {
  List& list = Ensure(listName);
  if (!list.halted) {
    kiln::Log::Warning("[JobManager] Restore of list '" + listName + "', which is not halted, ignored");
    return;
  }
  list.halted = false;
  // The stopped job is not resumed; the list goes on with the next one in the queue.
  Continue(listName);
}

// A busy list is left halted with an empty queue; Restore then runs its end callbacks.
void JobManager::Clear(const std::string& listName) {
  Break(listName);
  Ensure(listName).jobs.clear();
}

std::shared_ptr<IJob> JobManager::CurrentJob(const std::string& listName) const {
  auto it = lists_.find(listName);
  return it == lists_.end() ? nullptr : it->second.current;
}

size_t JobManager::QueuedCount(const std::string& listName) const {
  auto it = lists_.find(listName);
  return it == lists_.end() ? 0 : it->second.jobs.size();
}

bool JobManager::IsHalted(const std::string& listName) const {
  auto it = lists_.find(listName);
  return it != lists_.end() && it->second.halted;
}

}  // namespace Corvane::Utils::Jobs
