#pragma once
// The device clock (the engine's bound wall clock) as the time-watch service.
#include "foundation/ITimeWatchService.h"

namespace Quorvex::TimeWatchServices::Implementation {

class LocalTimeWatchService : public Interfaces::ITimeWatchService {
 public:
  kiln::DateTime UtcNow() const override;
};

}  // namespace Quorvex::TimeWatchServices::Implementation
