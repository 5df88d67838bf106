#pragma once
// The game executable's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace kiln {

struct FrontEndOptions {
  bool headless = false;
  bool help = false;
  // Logs the window's frame times (median and longest) every 10 s.
  bool frameTimes = false;
  // Seconds per frame; 0 runs on the real clock.
  float fixedDt = 0;
  // How long to run; below 0 runs until the script ends or the window closes (headless
  // without a script: a few seconds).
  double runSeconds = -1;
  std::string script, dataDir, assetsDir, language;
  // The seed of the engine's random generator; none draws one from the device.
  std::optional<uint32_t> seed;

  // False with the reason for an unknown option or a bad value.
  static bool Parse(int argc, const char* const* argv, FrontEndOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace kiln
