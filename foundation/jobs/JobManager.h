#pragma once
// Named job lists: each list runs one job at a time in queue order, different lists
// run side by side. A caller can ask to be told once when a list runs empty.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/KilnSingleton.h"
#include "foundation/jobs/IJob.h"

namespace Corvane::Utils::Jobs {

class JobManager : public Corvane::Utils::Singletons::KilnSingleton<JobManager> {
 public:
  using Callback = std::function<void(const std::string& listName)>;

  // Files a routine on a list. Default: at the end of the queue; High: at its front;
  // Interrupt: stops and drops a running non-Interrupt job and starts at once (while
  // an Interrupt job runs, the new one waits at the head of the queue). A job added
  // to an idle list starts inside this call. `callback` runs after the routine.
  void AddJob(kiln::Routine routine, Callback callback = nullptr, JobPriority priority = JobPriority::Default,
              const std::string& listName = JobListsNames::Default);
  // The same for a plain action: it runs when the job starts, and the job then holds
  // its list for one frame.
  void AddJob(std::function<void()> action, Callback callback = nullptr, JobPriority priority = JobPriority::Default,
              const std::string& listName = JobListsNames::Default);

  // Calls `callback` once when the list next runs empty, or at once when it is idle.
  void SubscribeToEndOneCall(Callback callback, const std::string& listName);
  // Halts the list: stops its current job, which keeps the slot; later jobs only queue.
  void Break(const std::string& listName);
  // Resumes a halted list: drops the broken job and starts the next. A list that is not
  // halted is left alone (with a warning): a second job must never run beside the first.
  void Restore(const std::string& listName);
  // Break, then empty the queue; the run-out callbacks stay for the next Restore.
  void Clear(const std::string& listName);

  // The list's current job, or null when it is idle.
  std::shared_ptr<IJob> CurrentJob(const std::string& listName) const;
  size_t QueuedCount(const std::string& listName) const;
  bool IsHalted(const std::string& listName) const;

 private:
  struct List {
    std::deque<std::shared_ptr<IJob>> jobs;
    std::shared_ptr<IJob> current;
    std::vector<Callback> runOutCallbacks;
    bool halted = false;
  };

  List& Ensure(const std::string& listName);
  void Launch(const std::string& listName, const std::shared_ptr<IJob>& job);
  void Continue(const std::string& listName);
  std::shared_ptr<IJob> GetNextTask(const std::string& listName);
  static kiln::Routine ActionRoutine(std::function<void()> action);

  std::map<std::string, List> lists_;
};

}  // namespace Corvane::Utils::Jobs
