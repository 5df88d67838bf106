/*
 * Builds cache paths under the persistent data directory and reads and writes text there. SaveFile
 * and GetText go through FilePath, which checks the name and lets GetDirectory check and create
 * the folders; an empty path is the signal of refusal passed back up. FilePathLocale stands apart
 * and only joins text.
 */
#include "foundation/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Corvane::Utils {
namespace {

namespace fs = std::filesystem;

bool IsPlainName(std::string_view name) {
  // Both separators are refused on every platform, so a name can't add a path level; dots inside a
  // name, as in "a..b", are fine.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool CheckPlainName(std::string_view name, const char* what) {
  if (IsPlainName(name)) return true;
  kiln::Log::Error(std::string("[FileHelper] Refused ") + what + " name \"" + std::string(name) +
                   "\": only a plain name is allowed");
  return false;
}

bool CheckFolders(const FileHelper::Folders& folders) {
  for (const auto& folder : folders)
    if (!CheckPlainName(folder, "folder")) return false;
  return true;
}

}  // namespace

std::string FileHelper::RootDirectory() { return kiln::Application::PersistentDataPath() + "/Cache"; }

std::string FileHelper::GetDirectory(const Folders& folders) {
  // All folders are checked before any is created, so a bad second name doesn't leave the first
  // one behind.
  if (!CheckFolders(folders)) return {};
  fs::path path = RootDirectory();
  for (const auto& folder : folders) path /= folder;
  // Existing folders are left as they are; a failure to create one throws.
  fs::create_directories(path);
  return path.string();
}

std::string FileHelper::FilePath(std::string_view fileName, const Folders& folders) {
  // Checked ahead of GetDirectory, which creates folders, so a refused file name leaves the disk
  // untouched.
  if (!CheckPlainName(fileName, "file")) return {};
  const std::string directory = GetDirectory(folders);
  if (directory.empty()) return {};
  return (fs::path(directory) / std::string(fileName)).string();
}

std::string FileHelper::FullPath(std::string_view absolutePath) {
  if (fs::path(std::string(absolutePath)).is_absolute()) return std::string(absolutePath);
  kiln::Log::Error("[FileHelper] Refused full path \"" + std::string(absolutePath) + "\": not absolute");
  return {};
}

std::string FileHelper::FilePathLocale(std::string_view fileName, const Folders& folders) {
  std::string path = "Cache";
  for (const auto& folder : folders) path += "/" + folder;
  return path + "/" + std::string(fileName);
}

void FileHelper::SaveFile(std::string_view name, std::string_view text, const Folders& folders) {
  const std::string path = FilePath(name, folders);
  // A refused name has already been logged and ends quietly here, unlike a failed write, which
  // throws.
  if (path.empty()) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("[FileHelper] Cannot write " + path);
}

std::optional<std::string> FileHelper::GetText(std::string_view name) {
  const std::string path = FilePath(name);
  std::error_code ec;
  // The error code overload makes a failed lookup count as an absent file instead of throwing.
  if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
  auto text = kiln::ReadFile(path);
  if (!text) throw std::runtime_error("[FileHelper] Cannot read " + path);
  return text;
}

}  // namespace Corvane::Utils
