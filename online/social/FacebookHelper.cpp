/*
 * Decides from the system description whether Facebook can be used, and answers yes unless it
 * finds an old API level.
 */
#include "online/social/FacebookHelper.h"

#include <sys/utsname.h>

#include "engine/Invariant.h"

namespace Corvane::Modules::Social {

bool FacebookHelper::IsFacebookAvailable() { return IsFacebookAvailable(OperatingSystem()); }

bool FacebookHelper::IsFacebookAvailable(const std::string& operatingSystem) {
  size_t at = operatingSystem.find("API-");
  if (at == std::string::npos || at == 0) return true;
  // Parses up to two characters after "API-": "API-23" gives 23 and so false, "API-24" gives true.
  // Text that yields no number counts as available.
  auto level = kiln::Invariant::ParseInt(operatingSystem.substr(at + 4, 2));
  return !(level && *level <= 23);
}

std::string FacebookHelper::OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "";
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace Corvane::Modules::Social
