/*
 * Answers each call with a fresh reading of kiln::DateTime::UtcNow, caching nothing.
 */
#include "foundation/LocalTimeWatchService.h"

namespace Quorvex::TimeWatchServices::Implementation {

kiln::DateTime LocalTimeWatchService::UtcNow() const { return kiln::DateTime::UtcNow(); }

}  // namespace Quorvex::TimeWatchServices::Implementation
