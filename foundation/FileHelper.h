#pragma once
// Paths of the cache files kept for downloaded images, under the data
// directory. File and folder names come from outside data (URLs, server
// texts), so each must be a plain name: not empty, not "." or "..", without
// "/" or "\". Anything else is refused with an error log and an empty path,
// and nothing is created, read or written for it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Utils {

class FileHelper {
 public:
  using Folders = std::vector<std::string>;

  // "<data directory>/Cache".
  static std::string RootDirectory();
  // RootDirectory joined with the folders in order, created when missing.
  static std::string GetDirectory(const Folders& folders = {});
  // GetDirectory(folders) joined with the file name (so it creates the folder).
  static std::string FilePath(std::string_view fileName, const Folders& folders = {});
  // For a file already known by its full path (the image loader's case): an
  // absolute path is returned unchanged; a relative one is refused.
  static std::string FullPath(std::string_view absolutePath);
  // The built-in resource path "Cache/<folders...>/<file name>"; touches no directory.
  static std::string FilePathLocale(std::string_view fileName, const Folders& folders = {});

  // Writes the text to FilePath(name, folders), replacing any file. A write
  // failure throws std::runtime_error.
  static void SaveFile(std::string_view name, std::string_view text, const Folders& folders = {});
  // The text of FilePath(name) in the root directory, or nothing when absent.
  static std::optional<std::string> GetText(std::string_view name);
};

}  // namespace Corvane::Utils
