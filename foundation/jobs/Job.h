#pragma once
// One routine on a job list. When the routine has finished, the feedback callbacks
// run in the order subscribed; a stopped job never calls them. A routine that ends
// by an error is logged and counts as finished, so that its list goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "foundation/jobs/IJob.h"

namespace Corvane::Utils::Jobs {

class Job : public IJob, public std::enable_shared_from_this<Job> {
 public:
  Job(kiln::Routine jobAction, kiln::Component& host, JobPriority priority);

  JobPriority Priority() const override { return priority_; }
  // Starts the routine on the host; a job starts at most once.
  void Start(const std::string& listName) override;
  IJob& Subscribe(Feedback feedback) override;
  void Stop() override;
  bool IsRunning() const { return handle_.IsRunning(); }

 private:
  // Holds the job alive while its routine runs, whatever happens to the lists.
  static kiln::Routine Run(std::shared_ptr<Job> self, std::string listName);

  std::vector<Feedback> feedback_;
  kiln::Routine jobAction_;
  kiln::RoutineHandle handle_;
  kiln::Ref<kiln::Component> host_;
  JobPriority priority_;
  bool started_ = false;
};

}  // namespace Corvane::Utils::Jobs
