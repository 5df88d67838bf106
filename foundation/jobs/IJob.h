/*
 * The contract between a job list and the work on it; Subscribe returns a job reference so that
 * calls can be chained.
 */
#pragma once
#include <functional>
#include <string>

#include "foundation/jobs/JobPriority.h"

namespace Corvane::Utils::Jobs {

class IJob {
 public:
  using Feedback = std::function<void(const std::string& listName)>;
  virtual ~IJob() = default;
  virtual JobPriority Priority() const = 0;
  virtual void Start(const std::string& listName) = 0;
  virtual IJob& Subscribe(Feedback feedback) = 0;
  virtual void Stop() = 0;
};

}  // namespace Corvane::Utils::Jobs
