/*
 * Turns a resource name into a file under a root folder and reads it as text or bytes. Loads and
 * existence checks share one lookup, which vets the name first and then probes the disk. The root
 * is worked out anew for each lookup, so a changed root applies from the next one.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/Files.h"
#include "engine/Log.h"

namespace kiln {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensions[] = {".json", ".txt", ".bytes", ""};

struct ResourcesState {
  std::mutex mutex;
  std::string root;
};

ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// True when the name stays inside the assets folder: relative, no ".." segment.
bool IsSafeName(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // Compares whole segments, so "a..b" passes while "a/.." is refused: its second segment starts
  // at 2 and runs to the end. Both slash kinds split on every platform.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// The file a resource name stands for, if any.
std::optional<fs::path> Locate(std::string_view path) {
  if (!IsSafeName(path)) {
    Log::Error("[Resources] Refused resource path outside the assets folder: " + std::string(path));
    return std::nullopt;
  }
  const fs::path base = fs::path(Resources::Root()) / fs::path(std::string(path));
  for (const char* extension : kExtensions) {
    fs::path candidate = base;
    // Appends rather than replaces, so a dot in the name survives: "v1.2" is tried as "v1.2.json".
    candidate += extension;
    std::error_code ec;
    // With the error code, a missing or unreadable candidate counts as no match instead of
    // throwing.
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

void Resources::SetRoot(const std::string& dir) {
  std::lock_guard lock(State().mutex);
  State().root = dir;
}

std::string Resources::Root() {
  {
    std::lock_guard lock(State().mutex);
    // Returns a copy made under the lock, so a concurrent SetRoot can't change the string being
    // read.
    if (!State().root.empty()) return State().root;
  }
  // An empty variable counts as unset.
  if (const char* env = std::getenv("RUNELEAF_ASSETS"); env && *env) return env;
  return RUNELEAF_ASSETS_DIR;
}

}  // namespace kiln
