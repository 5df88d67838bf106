/*
 * Answers questions about the running process from the command line, environment variables and the
 * operating system. Configure may record a data directory through SetDataPath, and
 * PersistentDataPath resolves it afresh at each call, so an override affects only the paths asked
 * for after it. The override sits behind a mutex, and the reachability beside it is an atomic.
 */
#include "engine/Application.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/Log.h"

namespace kiln {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
  std::mutex mutex;
  std::string dataPathOverride;
  std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
};

// A function-local static is built on first use, so callers running during static initialisation
// find it ready.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path ResolveDataPath() {
  {
    std::lock_guard lock(State().mutex);
    if (!State().dataPathOverride.empty()) return State().dataPathOverride;
  }
  // A variable set to an empty string counts as unset, because Env returns an empty string in both
  // cases.
  if (auto data = Env("RUNELEAF_DATA"); !data.empty()) return data;
  if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return fs::path(xdg) / "runeleaf";
  auto home = Env("HOME");
  return fs::path(home.empty() ? "." : home) / ".local" / "share" / "runeleaf";
}

}  // namespace

void Application::Configure(int argc, const char* const* argv) {
  constexpr std::string_view kOption = "--data-dir";
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // The two-word form needs a following argument; a trailing option with none is ignored. When
    // the option is repeated, the last one wins.
    if (arg == kOption && i + 1 < argc) {
      SetDataPath(argv[++i]);
    } else if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
      SetDataPath(std::string(arg.substr(kOption.size() + 1)));
    }
  }
}

void Application::SetDataPath(const std::string& path) {
  std::lock_guard lock(State().mutex);
  State().dataPathOverride = path;
}

std::string Application::PersistentDataPath() {
  fs::path path = ResolveDataPath();
  // An existing directory is no error here.
  fs::create_directories(path);
  return path.string();
}

std::string Application::Platform() {
#if defined(__linux__)
  return "Linux";
#elif defined(__APPLE__)
  return "OSX";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Unknown";
#endif
}

NetworkReachability Application::InternetReachability() { return State().reachability.load(); }

void Application::SetInternetReachability(NetworkReachability reachability) {
  State().reachability.store(reachability);
}

std::string Application::OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return Platform();
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string Application::DeviceModel() {
  utsname name{};
  if (uname(&name) != 0) return "Desktop";
  return std::string("Desktop ") + name.machine;
}

}  // namespace kiln
