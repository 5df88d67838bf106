#pragma once
// Reading zip archives with libzip.
//
// Reading never writes anything: entries are listed and read into memory by their
// exact names. Writing files is left to ExtractNamed, which takes only the entries
// the caller names, by bare file name, so an entry's own path ("../x", "/etc/x",
// "a/b/x") never decides where anything lands.
//
// An archive object is used from one thread at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace kiln {

struct ZipEntry {
  std::string name;         // as stored, in UTF-8
  std::uint64_t size = 0;   // uncompressed, as the archive declares it
  bool isFolder = false;    // the name ends in '/'
};

struct ZipExtractOptions {
  // Caps on the bytes actually inflated, not only on what the archive declares.
  std::uint64_t maxEntryBytes = 16u * 1024u * 1024u;
  std::uint64_t maxTotalBytes = 64u * 1024u * 1024u;
  // Fail unless every named file is in the archive.
  bool requireAll = true;
};

struct ZipExtractResult {
  bool ok = false;
  std::string error;
  // Bare names written into the folder, in archive order.
  std::vector<std::string> extracted;
  // Archive names passed over: folders and files not asked for.
  std::vector<std::string> skipped;
};

class ZipArchive {
 public:
  // Null, with the reason in `error` when given, for a missing, damaged or
  // unreadable archive.
  static std::unique_ptr<ZipArchive> OpenFile(const std::filesystem::path& path, std::string* error = nullptr);
  static std::unique_ptr<ZipArchive> OpenBytes(std::string bytes, std::string* error = nullptr);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  const std::vector<ZipEntry>& Entries() const { return entries_; }
  // The entry with exactly this name (byte for byte, case included), or null.
  const ZipEntry* Find(std::string_view name) const;

  // The content of the entry named exactly `name`; nullopt, with the reason, when
  // there is none, it is a folder, it inflates to more than maxBytes, it is
  // encrypted or its data is damaged (checksum included).
  std::optional<std::string> Read(std::string_view name, std::uint64_t maxBytes,
                                  std::string* error = nullptr) const;

  // Extracts the files whose bare names (the part after the last '/' or '\') are in
  // `bareNames` into `folder`, under those bare names; folders and other entries
  // are skipped. Everything is first written to a staging folder inside `folder`
  // and moved in only once every file is whole and within the caps; on failure the
  // folder is left as it was. Two entries with the same bare name, or a name in
  // `bareNames` that is not bare, fail the extraction.
  ZipExtractResult ExtractNamed(const std::vector<std::string>& bareNames, const std::filesystem::path& folder,
                                const ZipExtractOptions& options = {}) const;

  // "a/b/c.txt" -> "c.txt"; "dir/" -> "".
  static std::string_view BareName(std::string_view entryName);
  // A name that stands for one file in one folder: not empty, not "." or "..", no
  // separators or NUL.
  static bool IsBareName(std::string_view name);

 private:
  ZipArchive() = default;
  bool Load(std::string* error);
  std::optional<std::string> ReadIndex(std::uint64_t index, std::uint64_t maxBytes, std::string* error) const;

  zip* archive_ = nullptr;
  std::string bytes_;  // backs an archive opened from memory
  std::vector<ZipEntry> entries_;
};

}  // namespace kiln
