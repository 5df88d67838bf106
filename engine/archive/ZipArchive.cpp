/*
 * Opens a zip archive from a file or from memory, lists its entries once, and serves reads and
 * extraction from that list. Both ways of opening end in Load, whose list keeps libzip's order, so
 * a position in it is also the libzip index that ReadIndex needs. ExtractNamed works in stages: it
 * checks the names, plans against declared sizes, inflates into a staging folder under the real
 * caps, then renames the files into place. Failures come back as text instead of exceptions in the
 * reading path, and the archive handle is released by the destructor.
 */
#include "engine/archive/ZipArchive.h"

#include <zip.h>

#include <fstream>
#include <random>
#include <set>
#include <system_error>

namespace kiln {

namespace {

constexpr std::string_view kStagingPrefix = ".staging-";

// The text belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string ErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

void Set(std::string* out, std::string text) {
  if (out) *out = std::move(text);
}

std::string RandomSuffix() {
  std::random_device seed;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  // Each draw keeps its low four bits as one hex digit, giving 12 digits or 48 bits of name.
  for (int i = 0; i < 12; ++i) s += kHex[seed() & 0xF];
  return s;
}

// Removes the staging folder when the extraction leaves early.
struct StagingGuard {
  std::filesystem::path path;
  // Runs after a successful extraction too, when the files have been moved out and only the empty
  // folder remains. The error_code overload reports a failed removal without throwing from the
  // destructor.
  ~StagingGuard() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::filesystem::path& path, std::string* error) {
  int code = 0;
  zip* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!z) {
    Set(error, "cannot open " + path.filename().string() + " as a zip archive: " + ErrorText(code));
    return nullptr;
  }
  std::unique_ptr<ZipArchive> a(new ZipArchive());
  // The object owns the handle before Load runs, so a failed Load closes it through the
  // destructor.
  a->archive_ = z;
  if (!a->Load(error)) return nullptr;
  return a;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenBytes(std::string bytes, std::string* error) {
  // libzip takes nothing at all for an empty archive; a download of nothing is not one.
  if (bytes.empty()) {
    Set(error, "no bytes to read as a zip archive");
    return nullptr;
  }
  std::unique_ptr<ZipArchive> a(new ZipArchive());
  // The bytes move to their final home before the source is made: with the free flag at 0, libzip
  // reads from this buffer and neither copies nor frees it. bytes_ must therefore stay unchanged
  // while archive_ is open.
  a->bytes_ = std::move(bytes);
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* source = zip_source_buffer_create(a->bytes_.data(), a->bytes_.size(), 0, &e);
  if (!source) {
    Set(error, std::string("cannot read the archive: ") + zip_error_strerror(&e));
    zip_error_fini(&e);
    return nullptr;
  }
  a->archive_ = zip_open_from_source(source, ZIP_RDONLY, &e);
  if (!a->archive_) {
    // A successful open hands the source to the archive; after a failed one it still belongs to
    // this function and must be freed here.
    zip_source_free(source);
    Set(error, std::string("cannot read the bytes as a zip archive: ") + zip_error_strerror(&e));
    zip_error_fini(&e);
    return nullptr;
  }
  zip_error_fini(&e);
  if (!a->Load(error)) return nullptr;
  return a;
}

ZipArchive::~ZipArchive() {
  // Discarding closes without writing anything. Members are destroyed after this body, so bytes_
  // still exists while libzip lets go of it.
  if (archive_) zip_discard(archive_);
}

bool ZipArchive::Load(std::string* error) {
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  if (count < 0) {
    Set(error, "the archive has no readable directory");
    return false;
  }
  entries_.reserve(static_cast<size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // One unreadable entry fails the whole load; skipping it would shift later entries away from
    // their libzip indexes.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      Set(error, "entry " + std::to_string(i) + " of the archive cannot be read");
      return false;
    }
    ZipEntry entry;
    entry.name = st.name;
    // An undeclared size is stored as 0, which passes every check on declared sizes; the count of
    // inflated bytes in ReadIndex then enforces the cap.
    entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    entry.isFolder = !entry.name.empty() && entry.name.back() == '/';
    entries_.push_back(std::move(entry));
  }
  return true;
}

// With duplicate names the first entry wins, as it does in Read. The pointer refers into entries_
// and lives no longer than the archive.
const ZipEntry* ZipArchive::Find(std::string_view name) const {
  for (auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

std::optional<std::string> ZipArchive::Read(std::string_view name, std::uint64_t maxBytes, std::string* error) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name != name) continue;
    if (entries_[i].isFolder) {
      Set(error, "\"" + std::string(name) + "\" is a folder");
      return std::nullopt;
    }
    return ReadIndex(i, maxBytes, error);
  }
  Set(error, "the archive has no entry \"" + std::string(name) + "\"");
  return std::nullopt;
}

std::optional<std::string> ZipArchive::ReadIndex(std::uint64_t index, std::uint64_t maxBytes,
                                                 std::string* error) const {
  // The index is not range-checked: callers must pass a position within entries_.
  const ZipEntry& entry = entries_[index];
  auto tooLarge = [&] {
    Set(error, "\"" + entry.name + "\" is larger than the cap of " + std::to_string(maxBytes) + " bytes");
    return std::nullopt;
  };
  if (entry.size > maxBytes) return tooLarge();
  zip_stat_t st;
  zip_stat_init(&st);
  // Tested before opening so that the caller gets a plain reason for an encrypted entry.
  if (zip_stat_index(archive_, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
      st.encryption_method != ZIP_EM_NONE) {
    Set(error, "\"" + entry.name + "\" is encrypted");
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (!file) {
    Set(error, "\"" + entry.name + "\" cannot be opened: " + zip_strerror(archive_));
    return std::nullopt;
  }
  // The declared size may lie; the cap holds on what actually inflates.
  std::string out;
  out.reserve(static_cast<size_t>(std::min<std::uint64_t>(entry.size, maxBytes)));
  char buffer[64 * 1024];
  for (;;) {
    zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      Set(error, "\"" + entry.name + "\" is damaged: " + zip_file_strerror(file));
      zip_fclose(file);
      return std::nullopt;
    }
    if (n == 0) break;
    // out.size() never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 100,000, a
    // first chunk of 65,536 leaves room for 34,464, and a second chunk of 40,000 is refused before
    // it is appended.
    if (static_cast<std::uint64_t>(n) > maxBytes - out.size()) {
      zip_fclose(file);
      return tooLarge();
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  // Closing can still report an error in the data, so the content is returned only after it
  // succeeds.
  if (zip_fclose(file) != 0) {
    Set(error, "\"" + entry.name + "\" is damaged");
    return std::nullopt;
  }
  return out;
}

std::string_view ZipArchive::BareName(std::string_view entryName) {
  // Both separators count, whichever system made the archive: "a/b\c.txt" gives "c.txt".
  size_t cut = entryName.find_last_of("/\\");
  return cut == std::string_view::npos ? entryName : entryName.substr(cut + 1);
}

bool ZipArchive::IsBareName(std::string_view name) {
  // The explicit length of 3 keeps the NUL in the set; built from the literal alone, the view
  // would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) ==
                                                             std::string_view::npos;
}

ZipExtractResult ZipArchive::ExtractNamed(const std::vector<std::string>& bareNames,
                                          const std::filesystem::path& folder,
                                          const ZipExtractOptions& options) const {
  namespace fs = std::filesystem;
  ZipExtractResult result;
  auto fail = [&](std::string why) {
    result.ok = false;
    result.error = std::move(why);
    result.extracted.clear();
    return result;
  };

  std::set<std::string, std::less<>> wanted;
  for (auto& n : bareNames) {
    if (!IsBareName(n)) return fail("\"" + n + "\" is not a bare file name");
    // A name asked for twice is stored once and does not count as a duplicate.
    wanted.insert(n);
  }

  // Plan first: which entries, under which names, within the declared caps.
  struct Planned {
    std::uint64_t index;
    std::string bare;
  };
  std::vector<Planned> plan;
  std::set<std::string, std::less<>> found;
  std::uint64_t declared = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const ZipEntry& e = entries_[i];
    std::string bare(BareName(e.name));
    if (e.isFolder || !wanted.contains(bare)) {
      result.skipped.push_back(e.name);
      continue;
    }
    // "a/x.txt" and "b/x.txt" would both land on "x.txt", so the second one fails the plan before
    // the disk is touched.
    if (!found.insert(bare).second) return fail("the archive holds more than one \"" + bare + "\"");
    if (e.size > options.maxEntryBytes)
      return fail("\"" + e.name + "\" is larger than the cap of " + std::to_string(options.maxEntryBytes) +
                  " bytes");
    declared += e.size;
    // Reaching the cap exactly is allowed: with the defaults, four files of 16 MiB make 64 MiB and
    // pass, and a fifth fails.
    if (declared > options.maxTotalBytes)
      return fail("the files are larger than the total cap of " + std::to_string(options.maxTotalBytes) + " bytes");
    plan.push_back({i, bare});
  }
  if (options.requireAll)
    for (auto& n : wanted)
      if (!found.contains(n)) return fail("the archive has no \"" + n + "\"");

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail("cannot make " + folder.string() + ": " + ec.message());
  for (auto& p : plan) {
    fs::path target = folder / p.bare;
    // symlink_status looks at the link itself. A missing target, a regular file or a link may be
    // replaced by the later rename; a folder or other kind of object stops the extraction here.
    if (fs::exists(fs::symlink_status(target, ec)) && !fs::is_regular_file(fs::symlink_status(target, ec)) &&
        !fs::is_symlink(fs::symlink_status(target, ec)))
      return fail(target.string() + " is in the way (not a file)");
  }
  // Staging folders a crash left behind are of no use to anyone.
  for (auto& item : fs::directory_iterator(folder, ec))
    if (item.path().filename().string().starts_with(kStagingPrefix)) fs::remove_all(item.path(), ec);

  StagingGuard staging{folder / (std::string(kStagingPrefix) + RandomSuffix())};
  fs::create_directory(staging.path, ec);
  if (ec) return fail("cannot make a staging folder in " + folder.string() + ": " + ec.message());

  std::uint64_t total = 0;
  for (auto& p : plan) {
    std::string why;
    // Each file gets the smaller of its own cap and what is left of the total: with 60 of 64 MiB
    // used, the next may inflate to 4 MiB. ReadIndex never returns more than this room, so total
    // stays within the cap and the subtraction cannot wrap.
    std::uint64_t room = std::min(options.maxEntryBytes, options.maxTotalBytes - total);
    auto content = ReadIndex(p.index, room, &why);
    if (!content) return fail(why);
    total += content->size();
    std::ofstream out(staging.path / p.bare, std::ios::binary | std::ios::trunc);
    out.write(content->data(), static_cast<std::streamsize>(content->size()));
    // Closing flushes the buffered data, so the stream is tested afterwards to catch a write that
    // fails only then, such as on a full disk.
    out.close();
    if (!out) return fail("cannot write " + p.bare + " to the staging folder");
  }
  // Whole and within the caps: move in. A rename within one folder's file system
  // replaces each file in one step; an existing link is replaced, never followed.
  for (auto& p : plan) {
    fs::rename(staging.path / p.bare, folder / p.bare, ec);
    if (ec) return fail("cannot move " + p.bare + " into " + folder.string() + ": " + ec.message());
    result.extracted.push_back(p.bare);
  }
  result.ok = true;
  return result;
}

}  // namespace kiln
