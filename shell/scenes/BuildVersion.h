#pragma once
// The build number, read once from the built-in text resource "utils_version".
#include <string>

namespace Corvane::Utils {

class BuildVersion {
 public:
  struct Const {
    static constexpr const char* kVersionFileName = "utils_version";
  };

  // The resource's text (cached), or "0" while the resource is missing (not cached).
  static std::string GetBuildVersion();
  // The build text as a decimal integer (white space around it allowed). A text that
  // is not a number reads as 0, with an error log.
  static int GetIntBuildVersion();

  // Forgets the cached text (a new run, tests).
  static void Reset() { version_.clear(); }

 private:
  static inline std::string version_;
};

}  // namespace Corvane::Utils
