#pragma once
// The system's URL handler: where the game sends web addresses and mail links to be
// opened outside it. Every address is recorded for the run, in order, and logged
// without its query (a mail link's body carries device facts that stay out of the
// logs). The window installs a desktop opener that hands https and mailto addresses
// to the desktop; headless, nothing leaves the process.
#include <functional>
#include <string>
#include <vector>

namespace kiln {

class UrlHandler {
 public:
  using Opener = std::function<void(const std::string& url)>;

  static void OpenURL(const std::string& url);
  // What OpenURL was given, in order.
  static const std::vector<std::string>& Opened();
  static void ClearRecord();

  // Replaces the opener; an empty one opens nothing.
  static void SetOpener(Opener opener);
  // Runs the desktop's "xdg-open" on https and mailto addresses, without a shell;
  // other schemes are refused with a warning.
  static void OpenOnDesktop(const std::string& url);
};

}  // namespace kiln
