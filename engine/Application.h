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

  // Hands an address to the system's URL handler. Here no browser is started: the
  // address is logged and kept, in order, for whoever wants to see what was opened.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> OpenedUrls();

  // The frame rate the front end aims at; -1: the platform's default.
  static inline int targetFrameRate = -1;
};

}  // namespace kiln
