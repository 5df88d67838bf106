#pragma once
// Built-in resources: files under the assets folder, named by their path
// relative to it without extension ("Settings/GamePlay/rl_hints_settings",
// "Levels/en/levels", "utils_version").
//
// A name is looked up as "<name>.json", "<name>.txt", "<name>.bytes", then
// "<name>" itself; the first regular file found is the resource. Names come
// from game data, so a name that is absolute or has a ".." segment is refused
// with an error log: nothing outside the assets folder is ever read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiln {

class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
  static bool Exists(std::string_view path);

  // The assets folder: $RUNELEAF_ASSETS when set, else the folder the build
  // was configured with. SetRoot overrides both; an empty dir restores them.
  static void SetRoot(const std::string& dir);
  static std::string Root();
};

}  // namespace kiln
