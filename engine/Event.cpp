/*
 * Keeps the logging of failed handlers outside the Event template.
 */
#include "engine/Event.h"

namespace kiln::detail {
void LogHandlerFailure(const char* what) {
  Log::Error(std::string("[Event] handler failed: ") + what);
}
}  // namespace kiln::detail
