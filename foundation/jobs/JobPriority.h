#pragma once
#include "engine/EnumNames.h"

namespace Corvane::Utils::Jobs {

KILN_ENUM(JobPriority, int, Default = 0, High = 1, Interrupt = 2)

// The lists the game runs its jobs on. Any other text names a list as well; a list
// comes into being on its first use.
struct JobListsNames {
  static constexpr const char* Default = "DefaultList";
  static constexpr const char* kLoadingGameScene = "LoadingGameScene";
  static constexpr const char* kWebFileLoads = "WebFileLoads";
};

}  // namespace Corvane::Utils::Jobs
