#pragma once
// The source of the current UTC time for delays and cooldowns.
#include "engine/DateTime.h"

namespace Quorvex::TimeWatchServices::Interfaces {

class ITimeWatchService {
 public:
  virtual ~ITimeWatchService() = default;
  // Kind Utc.
  virtual kiln::DateTime UtcNow() const = 0;
};

}  // namespace Quorvex::TimeWatchServices::Interfaces
