/*
 * Loads a file into one string and saves text by writing a temporary file and renaming it over the
 * target. Neither function throws for a failed file operation: the result tells the caller, and
 * the reason is stored only when an error string was passed.
 */
#include "engine/Files.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace kiln {

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why + " " + path.string();
    return std::nullopt;
  };
  std::error_code ec;
  // Opening a folder for reading can succeed on some systems and fail only at the first read, so
  // folders are refused first.
  if (std::filesystem::is_directory(path, ec)) return fail("a folder, not a file:");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return fail("cannot open");
  std::string bytes;
  // The size the file has now; a file that grows meanwhile is read to its end all the same.
  if (std::fseek(file.get(), 0, SEEK_END) == 0) {
    long size = std::ftell(file.get());
    if (size > 0) bytes.resize(static_cast<size_t>(size));
    std::rewind(file.get());
  }
  size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (got < bytes.size()) {
    if (std::ferror(file.get())) return fail("cannot read");
    bytes.resize(got);
  }
  // Files whose size the system does not tell (pipes, /proc) are read in blocks.
  char block[65536];
  while (size_t n = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, n);
  // A read of zero bytes means either the end or a failure; only the error flag tells them apart.
  if (std::ferror(file.get())) return fail("cannot read");
  return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The result is not checked here: if the folder is still missing, opening the temporary file
  // fails below.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a full disk may show only now. The stream must be
    // tested after this.
    out.close();
    if (!out) {
      if (error) *error = "cannot write " + temp.string();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    // The message is built before the removal, which overwrites ec.
    if (error) *error = "cannot replace " + path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace kiln
