/*
 * Checks listing, reading and selective extraction of zip archives, above all with archives that
 * are broken, too large or carry names pointing outside the target. Tests build an archive with
 * libzip, in some cases alter its bytes on disk, and open it through ZipArchive. Read takes one
 * exact entry name and a size cap; ExtractNamed takes bare file names and options, and reports
 * what it extracted, skipped or failed on. Listings of the folders before and after show whether a
 * run wrote where it should not or left something behind.
 */
#include "engine/Files.h"
#include "engine/archive/ZipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <sstream>

#include "support/ScratchDirectory.h"

namespace fs = std::filesystem;
using kiln::ZipArchive;
using kiln::ZipExtractOptions;

namespace {

// One entry of an archive a test builds; a name ending in '/' is a folder.
struct Item {
  std::string name;
  std::string content;
  bool stored = false;  // no compression, so the bytes can be found and damaged
};

// Writes the items with libzip, in order.
void BuildZip(const fs::path& path, const std::vector<Item>& items) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(z, nullptr) << code;
  for (auto& item : items) {
    // The empty check comes first because back() on an empty string is undefined.
    if (!item.name.empty() && item.name.back() == '/') {
      ASSERT_GE(zip_dir_add(z, item.name.c_str(), ZIP_FL_ENC_UTF_8), 0) << zip_strerror(z);
      continue;
    }
    // The last argument 0 means libzip neither frees nor copies the buffer. It reads the bytes
    // during zip_close, so the items must live until then.
    zip_source_t* src = zip_source_buffer(z, item.content.data(), item.content.size(), 0);
    ASSERT_NE(src, nullptr);
    zip_int64_t index = zip_file_add(z, item.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0) << item.name << ": " << zip_strerror(z);
    // The index returned by the add call selects the entry; without this call libzip chooses the
    // compression itself.
    if (item.stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // The archive is written here, so errors from compressing or writing show up only in this
  // result.
  ASSERT_EQ(zip_close(z), 0);
}

std::string ReadFile(const fs::path& p) { return kiln::ReadFile(p).value_or(""); }

void WriteFile(const fs::path& p, const std::string& text) {
  // Opening this way discards the former content, so the text becomes the whole file.
  std::ofstream(p, std::ios::binary) << text;
}

// Every regular file below `root`, relative to it, sorted.
std::vector<std::string> FilesBelow(const fs::path& root) {
  std::vector<std::string> out;
  // Lists files only, so an empty folder left behind does not appear. The root must exist, as the
  // iterator throws otherwise.
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

class ZipTest : public ::testing::Test {
 protected:
  // Builds the archive at zipPath, replacing an earlier one, and opens it. A failure is recorded
  // but does not end the test, so callers assert the pointer before using it.
  std::unique_ptr<ZipArchive> Open(const std::vector<Item>& items) {
    BuildZip(zipPath, items);
    std::string error;
    auto a = ZipArchive::OpenFile(zipPath, &error);
    EXPECT_TRUE(a) << error;
    return a;
  }

  // Declared first because both paths below are computed from it.
  kiln::testing::ScratchDirectory scratch;
  fs::path zipPath = scratch / "pack.zip";
  // The folder extraction targets, one level inside the scratch directory so that
  // anything written beside it shows.
  fs::path levels = scratch / "levels" / "en";
};

// ---- listing and reading -------------------------------------------------------------

TEST_F(ZipTest, ListsEntriesWithSizesAndFolders) {
  auto a = Open({{"levels.txt", "abc"}, {"data/", ""}, {"data/words_list.txt", "hello\nworld\n"}, {"ünï.txt", "x"}});
  ASSERT_TRUE(a);
  ASSERT_EQ(a->Entries().size(), 4u);
  EXPECT_EQ(a->Entries()[0].name, "levels.txt");
  EXPECT_EQ(a->Entries()[0].size, 3u);
  EXPECT_FALSE(a->Entries()[0].isFolder);
  // Folder entries are listed too and keep their trailing slash, which is part of the name.
  EXPECT_EQ(a->Entries()[1].name, "data/");
  EXPECT_TRUE(a->Entries()[1].isFolder);
  // "hello\nworld\n" is 6 + 6 = 12 bytes: the size is that of the content, not of its compressed
  // form.
  EXPECT_EQ(a->Entries()[2].size, 12u);
  EXPECT_EQ(a->Entries()[3].name, "ünï.txt");
}

TEST_F(ZipTest, ReadsByExactNameOnly) {
  // The nested entry comes first, so a lookup by last part would return "nested" for "levels.txt".
  auto a = Open({{"data/levels.txt", "nested"}, {"levels.txt", "top"}});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Read("levels.txt", 100), "top");
  EXPECT_EQ(a->Read("data/levels.txt", 100), "nested");
  std::string error;
  EXPECT_FALSE(a->Read("LEVELS.TXT", 100, &error));
  EXPECT_NE(error.find("no entry"), std::string::npos) << error;
  EXPECT_FALSE(a->Read("/levels.txt", 100));
  // "data" only begins the name of an entry, and no folder entry was added for it.
  EXPECT_FALSE(a->Read("data", 100));
}

TEST_F(ZipTest, ReadingWritesNothing) {
  auto a = Open({{"../escape.txt", "x"}, {"/abs.txt", "y"}});
  ASSERT_TRUE(a);
  auto before = FilesBelow(scratch.Path());
  // For Read the name is just a key to look up, so "../escape.txt" gives its content and no path
  // is made from it.
  EXPECT_EQ(a->Read("../escape.txt", 100), "x");
  EXPECT_EQ(FilesBelow(scratch.Path()), before);
}

// Columns: content size, cap, whether the read succeeds.
struct ReadCapCase {
  size_t size;
  std::uint64_t cap;
  bool ok;
};

class ZipReadCapTest : public ZipTest, public ::testing::WithParamInterface<ReadCapCase> {};

// A read either returns the full content or nothing plus a reason; it does not hand out the part
// that fitted under the cap.
TEST_P(ZipReadCapTest, CapHoldsOnInflatedBytes) {
  auto a = Open({{"big.txt", std::string(GetParam().size, '0')}});
  ASSERT_TRUE(a);
  std::string error;
  auto content = a->Read("big.txt", GetParam().cap, &error);
  EXPECT_EQ(content.has_value(), GetParam().ok) << error;
  if (content) EXPECT_EQ(content->size(), GetParam().size);
  else EXPECT_NE(error.find("larger than the cap"), std::string::npos) << error;
}

// The cap is inclusive: 10 bytes pass a cap of 10 and 11 do not, and an empty entry passes a cap
// of 0. The large case sets 8 MiB of content against a cap of 1 MiB.
INSTANTIATE_TEST_SUITE_P(Caps, ZipReadCapTest,
                         ::testing::Values(ReadCapCase{0, 0, true}, ReadCapCase{10, 10, true},
                                           ReadCapCase{11, 10, false},
                                           // compresses to a few kilobytes: the cap is on what inflates
                                           ReadCapCase{8 << 20, 1 << 20, false},
                                           ReadCapCase{200000, 200000, true}));

TEST_F(ZipTest, DamagedEntryDataIsRefused) {
  std::string content(4000, 'q');
  content += "MARKER-BYTES";
  // Stored without compression, so the marker appears literally in the file. The returned archive
  // is dropped at once, before the file is rewritten.
  Open({{"levels.txt", content, /*stored=*/true}});
  std::string raw = ReadFile(zipPath);
  size_t at = raw.find("MARKER-BYTES");
  ASSERT_NE(at, std::string::npos);
  // Changes one byte and no length, so the archive's structure and sizes still agree and only the
  // entry's checksum can tell.
  raw[at] = 'X';
  WriteFile(zipPath, raw);
  auto a = ZipArchive::OpenFile(zipPath);
  // Opening still succeeds, because the damage lies in the entry's data and comes to light when
  // that is read.
  ASSERT_TRUE(a);
  std::string error;
  EXPECT_FALSE(a->Read("levels.txt", 1 << 20, &error));
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

// Columns: what the file holds instead of an archive.
class ZipNotAnArchiveTest : public ZipTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ZipNotAnArchiveTest, OpenFailsWithAReason) {
  WriteFile(zipPath, GetParam());
  std::string error;
  // The same content goes through both ways of opening, from disk and from memory.
  EXPECT_FALSE(ZipArchive::OpenFile(zipPath, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(ZipArchive::OpenBytes(GetParam(), &error));
  EXPECT_FALSE(error.empty());
}

// The second case starts with the signature of a zip entry header but has no directory behind it;
// the third is a web page in place of a download.
INSTANTIATE_TEST_SUITE_P(Garbage, ZipNotAnArchiveTest,
                         ::testing::Values(std::string(), std::string("PK\x03\x04 truncated"),
                                           std::string("<html>not found</html>"), std::string(5000, '\xFF')));

TEST_F(ZipTest, TruncatedArchiveFailsToOpen) {
  Open({{"levels.txt", std::string(5000, 'a')}, {"words_list.txt", "b"}});
  std::string raw = ReadFile(zipPath);
  std::string error;
  // A zip keeps its central directory at the end, so the first half has lost it whatever the
  // entries compress to.
  EXPECT_FALSE(ZipArchive::OpenBytes(raw.substr(0, raw.size() / 2), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ZipTest, MissingFileFailsToOpen) {
  std::string error;
  EXPECT_FALSE(ZipArchive::OpenFile(scratch / "absent.zip", &error));
  // The reason must name the file that was asked for.
  EXPECT_NE(error.find("absent.zip"), std::string::npos) << error;
}

TEST_F(ZipTest, OpensFromDownloadedBytes) {
  Open({{"levels.txt", "from memory"}});
  // The bytes are a temporary that is gone after this statement, so the later Read shows that the
  // archive does not depend on the caller's buffer.
  auto a = ZipArchive::OpenBytes(ReadFile(zipPath));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Read("levels.txt", 100), "from memory");
}

// ---- names ------------------------------------------------------------------------------

// Columns: entry name, its bare name, whether that text is itself a bare name.
struct NameCase {
  std::string name;
  std::string bare;
  bool isBare;
};

class ZipNameTest : public ::testing::TestWithParam<NameCase> {};

// BareName cuts at the last separator, and IsBareName tells whether a text may be used as a file
// name as it stands. The two are not the same test: ".." is its own last part but is not a bare
// name.
TEST_P(ZipNameTest, BareNameIsTheLastPart) {
  EXPECT_EQ(ZipArchive::BareName(GetParam().name), GetParam().bare);
  EXPECT_EQ(ZipArchive::IsBareName(GetParam().name), GetParam().isBare);
}

// Both slash and backslash separate parts. "dir/" has nothing after its slash and gives "". The
// last case needs explicit lengths to keep its NUL, which makes the name unfit although nothing is
// cut off.
INSTANTIATE_TEST_SUITE_P(Names, ZipNameTest,
                         ::testing::Values(NameCase{"levels.txt", "levels.txt", true},
                                           NameCase{"en/levels.txt", "levels.txt", false},
                                           NameCase{"../levels.txt", "levels.txt", false},
                                           NameCase{"..\\..\\levels.txt", "levels.txt", false},
                                           NameCase{"/etc/passwd", "passwd", false},
                                           NameCase{"dir/", "", false}, NameCase{"..", "..", false},
                                           NameCase{".", ".", false}, NameCase{"", "", false},
                                           NameCase{std::string("a\0b", 3), std::string("a\0b", 3), false}));

// ---- extraction -------------------------------------------------------------------------

const std::vector<std::string> kPackFiles = {"levels.txt", "words_list.txt"};

TEST_F(ZipTest, ExtractsOnlyTheNamedFilesByBareName) {
  auto a = Open({{"pack/", ""},
                 {"pack/levels.txt", "L"},
                 {"pack/words_list.txt", "W"},
                 {"pack/readme.md", "R"},
                 {"run.sh", "#!/bin/sh"}});
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels);
  ASSERT_TRUE(r.ok) << r.error;
  // Entries are matched by their last part, so "pack/levels.txt" is reported and written as
  // "levels.txt".
  EXPECT_EQ(r.extracted, kPackFiles);
  // What was not asked for is listed under its full entry name, folders included, in archive
  // order.
  EXPECT_EQ(r.skipped, (std::vector<std::string>{"pack/", "pack/readme.md", "run.sh"}));
  // FilesBelow returns sorted names, so this comparison needs kPackFiles to stay in sorted order.
  EXPECT_EQ(FilesBelow(levels), kPackFiles);
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "L");
  EXPECT_EQ(ReadFile(levels / "words_list.txt"), "W");
}

// Entries that try to leave the folder. Columns: entry names (each holding "evil"
// unless it is one of the pack files, which hold their own name).
class ZipEscapeTest : public ZipTest, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ZipEscapeTest, NothingIsWrittenOutsideTheFolder) {
  std::vector<Item> items;
  // Each entry holds its own bare name, so "../levels.txt" holds "levels.txt". The last loop uses
  // this to match every extracted file with its content.
  for (auto& n : GetParam()) items.push_back({n, std::string(ZipArchive::BareName(n))});
  auto a = Open(items);
  ASSERT_TRUE(a);
  // Created up front because the listing of this folder below throws if it does not exist.
  fs::create_directories(levels);
  // Some cases carry only one of the two pack files, which would be an error if all were required.
  auto r = a->ExtractNamed(kPackFiles, levels, {.requireAll = false});
  ASSERT_TRUE(r.ok) << r.error;
  // Only the folder got files, and only under bare pack names.
  std::vector<std::string> all = FilesBelow(scratch.Path());
  // The archive itself lies in the scratch directory, so it is one of the expected files.
  for (auto& f : all)
    EXPECT_TRUE(f == "pack.zip" || f == "levels/en/levels.txt" || f == "levels/en/words_list.txt") << f;
  // From levels/en, "../../x" would land here and "../x" at the path checked next. These checks
  // also catch a folder, which the file listing leaves out.
  EXPECT_FALSE(fs::exists(scratch / "x"));
  EXPECT_FALSE(fs::exists(scratch / "levels" / "x"));
  for (auto& f : FilesBelow(levels)) EXPECT_EQ(ReadFile(levels / f), f);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, ZipEscapeTest,
    ::testing::Values(std::vector<std::string>{"../x", "levels.txt", "words_list.txt"},
                      std::vector<std::string>{"../../x", "../levels.txt", "words_list.txt"},
                      std::vector<std::string>{"/tmp/x", "sub/../../levels.txt"},
                      std::vector<std::string>{"..\\x", "..\\..\\words_list.txt"},
                      std::vector<std::string>{"./../x/", "../../../../../../../tmp/levels.txt"}));

TEST_F(ZipTest, FolderEntriesNamedLikeAFileAreSkipped) {
  // "levels.txt/" ends in a slash, so its bare name is empty and it does not count as a second
  // levels.txt. Only the inner file matches, and it must arrive as a regular file.
  auto a = Open({{"levels.txt/", ""}, {"levels.txt/levels.txt", "inner"}, {"words_list.txt", "W"}});
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "inner");
  EXPECT_TRUE(fs::is_regular_file(levels / "levels.txt"));
}

// Failures leave the folder as it was. Columns: name, entries, options, part of
// the error.
struct FailCase {
  // Becomes the test's suffix through the lambda below, so it must be unique and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<Item> items;
  ZipExtractOptions options;
  // Only a part of the message, searched for within the reported error.
  std::string error;
};

class ZipExtractFailTest : public ZipTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(ZipExtractFailTest, FolderIsLeftAsItWas) {
  const auto& c = GetParam();
  fs::create_directories(levels);
  // Both targets exist with old content, so a file replaced before the failure was noticed would
  // show.
  WriteFile(levels / "levels.txt", "old levels");
  WriteFile(levels / "words_list.txt", "old words");
  auto a = Open(c.items);
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels, c.options);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  EXPECT_TRUE(r.extracted.empty());
  EXPECT_EQ(FilesBelow(levels), kPackFiles) << "no staging left behind";
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "old levels");
  EXPECT_EQ(ReadFile(levels / "words_list.txt"), "old words");
}

// In the total case each file has 600 bytes and fits the entry cap of 1000, but together they make
// 1200. The bomb case is 4 MiB of zeros against 1 MiB, placed second so that a good file precedes
// it. Two entries with one bare name are refused, since neither has a better claim to the target.
INSTANTIATE_TEST_SUITE_P(
    Failures, ZipExtractFailTest,
    ::testing::Values(
        FailCase{"missing_file", {{"levels.txt", "L"}}, {}, "no \"words_list.txt\""},
        FailCase{"entry_over_cap",
                 {{"levels.txt", std::string(2000, 'L')}, {"words_list.txt", "W"}},
                 {.maxEntryBytes = 1000},
                 "larger than the cap"},
        FailCase{"total_over_cap",
                 {{"levels.txt", std::string(600, 'L')}, {"words_list.txt", std::string(600, 'W')}},
                 {.maxEntryBytes = 1000, .maxTotalBytes = 1000},
                 "total cap"},
        FailCase{"bomb_over_cap",
                 {{"levels.txt", "L"}, {"words_list.txt", std::string(4 << 20, '\0')}},
                 {.maxEntryBytes = 1 << 20},
                 "larger than the cap"},
        FailCase{"same_bare_name_twice",
                 {{"a/levels.txt", "1"}, {"b/levels.txt", "2"}, {"words_list.txt", "W"}},
                 {},
                 "more than one"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZipTest, DamagedSecondFileLeavesTheFirstUnchanged) {
  fs::create_directories(levels);
  WriteFile(levels / "levels.txt", "old levels");
  std::string words(3000, 'w');
  words += "MARKER-BYTES";
  // The first entry is intact and the damage sits in the second, so no target may be replaced
  // before all files have been read.
  Open({{"levels.txt", "new levels"}, {"words_list.txt", words, /*stored=*/true}});
  std::string raw = ReadFile(zipPath);
  // Relies on the marker being found, which holds because the entry is stored without compression.
  raw[raw.find("MARKER-BYTES")] = 'X';
  WriteFile(zipPath, raw);
  auto a = ZipArchive::OpenFile(zipPath);
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("damaged"), std::string::npos) << r.error;
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "old levels");
  // Neither a words_list.txt nor a staging file may remain.
  EXPECT_EQ(FilesBelow(levels), (std::vector<std::string>{"levels.txt"}));
}

TEST_F(ZipTest, ReplacesOldFilesAndKeepsOthers) {
  fs::create_directories(levels);
  WriteFile(levels / "levels.txt", "old levels");
  // A file nobody asked to extract, which must survive beside the replaced ones.
  WriteFile(levels / "progress.json", "{}");
  auto a = Open({{"levels.txt", "new levels"}, {"words_list.txt", "new words"}});
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "new levels");
  EXPECT_EQ(ReadFile(levels / "progress.json"), "{}");
}

TEST_F(ZipTest, LinkInTheFolderIsReplacedNotFollowed) {
  fs::create_directories(levels);
  WriteFile(scratch / "outside.txt", "keep me");
  // Writing through this link would change a file outside the folder; the link itself has to give
  // way to a regular file.
  fs::create_symlink(scratch / "outside.txt", levels / "levels.txt");
  auto a = Open({{"levels.txt", "new levels"}, {"words_list.txt", "W"}});
  ASSERT_TRUE(a);
  auto r = a->ExtractNamed(kPackFiles, levels);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(ReadFile(scratch / "outside.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink(levels / "levels.txt"));
  EXPECT_EQ(ReadFile(levels / "levels.txt"), "new levels");
}

TEST_F(ZipTest, StagingLeftByACrashIsCleared) {
  // Stands for an extraction that was cut off halfway. The next successful one has to remove it,
  // and the listing below would show the leftover file if it stayed.
  fs::create_directories(levels / ".staging-deadbeef");
  WriteFile(levels / ".staging-deadbeef" / "levels.txt", "half");
  auto a = Open({{"levels.txt", "L"}, {"words_list.txt", "W"}});
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->ExtractNamed(kPackFiles, levels).ok);
  EXPECT_EQ(FilesBelow(levels), kPackFiles);
}

TEST_F(ZipTest, NamesThatAreNotBareAreRefused) {
  auto a = Open({{"levels.txt", "L"}});
  ASSERT_TRUE(a);
  // The rule applies to the names the caller asks for: "../levels.txt" is refused even though its
  // last part is in the archive.
  for (std::string bad : {"../levels.txt", "a/levels.txt", "..", ""}) {
    auto r = a->ExtractNamed({bad}, levels);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_NE(r.error.find("not a bare file name"), std::string::npos) << r.error;
  }
  // The refusal comes before any work on disk, so not even the target folder is created.
  EXPECT_FALSE(fs::exists(levels));
}

}  // namespace
