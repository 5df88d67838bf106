/*
 * Runs a job's routine inside the wrapper routine Run, which waits for it, turns an exception into
 * a log entry and then calls the feedback.
 */
#include "foundation/jobs/Job.h"

#include <exception>

#include "engine/Log.h"

namespace Corvane::Utils::Jobs {

Job::Job(kiln::Routine jobAction, kiln::Component& host, JobPriority priority)
    : jobAction_(std::move(jobAction)), host_(&host), priority_(priority) {}

void Job::Start(const std::string& listName) {
  // started_ stays true after Stop or a normal end, so a job cannot be run a second time.
  if (started_ || handle_.IsRunning()) return;
  kiln::Component* host = host_.Get();
  if (!host) {
    kiln::Log::Error("[JobManager] job on list '" + listName + "' has no host to run on");
    return;
  }
  started_ = true;
  // shared_from_this needs the job to be owned by a shared_ptr already; a Job on the stack would
  // throw here.
  handle_ = host->StartRoutine(Run(shared_from_this(), listName));
}

kiln::Routine Job::Run(std::shared_ptr<Job> self, std::string listName) {
  try {
    co_await self->jobAction_;
  } catch (const std::exception& e) {
    kiln::Log::Error("[JobManager] job on list '" + listName + "' ended by an error: " + e.what());
  } catch (...) {
    kiln::Log::Error("[JobManager] job on list '" + listName + "' ended by an unknown error");
  }
  // Callbacks may add or stop jobs; walk a copy.
  auto feedback = self->feedback_;
  for (auto& f : feedback)
    if (f) f(listName);
}

IJob& Job::Subscribe(Feedback feedback) {
  feedback_.push_back(std::move(feedback));
  return *this;
}

void Job::Stop() {
  if (handle_.IsRunning()) handle_.Stop();
  handle_ = {};
}

}  // namespace Corvane::Utils::Jobs
