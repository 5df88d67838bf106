#pragma once
// Facts about the running application: where its data lives, the platform,
// and whether the internet is reachable.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EnumNames.h"

namespace kiln {

KILN_ENUM(NetworkReachability, int, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
          ReachableViaLocalAreaNetwork = 2)

class Application {
 public:
  // Reads "--data-dir DIR" (or "--data-dir=DIR") from the command line.
  static void Configure(int argc, const char* const* argv);
  // Overrides the data directory; an empty path clears the override.
  static void SetDataPath(const std::string& path);

  // The data directory, created on first use. Every file the game writes
  // lives under it. Resolved as: the override (--data-dir or SetDataPath),
  // else $RUNELEAF_DATA, else $XDG_DATA_HOME/runeleaf, else
  // ~/.local/share/runeleaf. Creation failures reach the caller.
  static std::string PersistentDataPath();

  static std::string Platform();
  static bool IsEditor() { return false; }

  // What the platform reports; nothing here probes the network.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // The application's version as the stores show it.
  static std::string Version() { return "1.0.0"; }
  // The operating system's name, release and machine ("Linux 6.1.0 x86_64").
  static std::string OperatingSystem();
  // The kind of device; a desktop reports its processor architecture.
  static std::string DeviceModel();

  // The frame rate the front end aims at; -1: the platform's default.
  static inline int targetFrameRate = -1;
};

}  // namespace kiln
