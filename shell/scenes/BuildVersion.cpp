/*
 * Loads the build text on first use and parses it strictly into an integer.
 */
#include "shell/scenes/BuildVersion.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace Corvane::Utils {

std::string BuildVersion::GetBuildVersion() {
  // Empty stands for not loaded, so an empty resource is read again on the next call.
  if (version_.empty()) {
    auto text = kiln::Resources::LoadText(Const::kVersionFileName);
    if (!text) return "0";
    version_ = *text;
  }
  return version_;
}

int BuildVersion::GetIntBuildVersion() {
  std::string text = GetBuildVersion();
  std::string trimmed = kiln::Text::Trim(text);
  int value = 0;
  const char* first = trimmed.data();
  const char* last = trimmed.data() + trimmed.size();
  // from_chars accepts no leading plus, so "+12" is read from the 1.
  if (first < last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The whole text must be used up: "12a" fails, and so does a number too large for int.
  if (first == last || ec != std::errc() || ptr != last) {
    kiln::Log::Error("[BuildVersion] the build number \"" + text + "\" is not a number; reading 0");
    return 0;
  }
  return value;
}

}  // namespace Corvane::Utils
