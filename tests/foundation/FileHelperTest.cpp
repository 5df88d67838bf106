/*
 * Checks how FileHelper builds paths below a Cache folder in the application's data path, saves
 * and reads text there, and refuses names that are not plain. The fixture points the global data
 * path at a scratch directory, so each test can inspect the real file system after a call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "foundation/FileHelper.h"
#include "support/ScratchDirectory.h"

using Corvane::Utils::FileHelper;
namespace fs = std::filesystem;

namespace {

// A fresh data directory per test.
class FileHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { kiln::Application::SetDataPath(data_.string()); }
  // The data path is shared by the whole process, so it is cleared before the scratch directory
  // goes away.
  void TearDown() override { kiln::Application::SetDataPath(""); }
  // Must stay declared before data_, which binds to its path during construction.
  kiln::testing::ScratchDirectory dir_;
  const fs::path& data_ = dir_.Path();
};

TEST_F(FileHelperTest, FilePathWithoutFoldersIsDirectlyUnderTheCreatedRoot) {
  EXPECT_EQ(fs::path(FileHelper::RootDirectory()), data_ / "Cache");
  // Asking for the root just names it; the folder appears with the FilePath call below.
  EXPECT_FALSE(fs::exists(data_ / "Cache"));
  EXPECT_EQ(fs::path(FileHelper::FilePath("a.png")), data_ / "Cache" / "a.png");
  EXPECT_TRUE(fs::is_directory(data_ / "Cache"));
}

TEST_F(FileHelperTest, FoldersAreJoinedInOrderAndCreated) {
  EXPECT_EQ(fs::path(FileHelper::FilePath("x.txt", {"images", "quests"})), data_ / "Cache/images/quests/x.txt");
  EXPECT_TRUE(fs::is_directory(data_ / "Cache/images/quests"));
  // The locale variant returns the path relative to the data directory.
  EXPECT_EQ(FileHelper::FilePathLocale("x", {"images", "quests"}), "Cache/images/quests/x");
  EXPECT_EQ(FileHelper::FilePathLocale("x"), "Cache/x");
}

TEST_F(FileHelperTest, TextIsSavedReplacedAndReadBack) {
  EXPECT_EQ(FileHelper::GetText("notes"), std::nullopt);
  FileHelper::SaveFile("notes", "first version");
  // The second text is shorter than the first, so a leftover tail of the old content would show.
  FileHelper::SaveFile("notes", "second");
  EXPECT_EQ(FileHelper::GetText("notes"), "second");
  FileHelper::SaveFile("deep", "d", {"sub"});
  EXPECT_EQ(kiln::ReadFile(data_ / "Cache/sub/deep"), "d");
}

// Names from outside data that must not leave the cache folder.
const char* const kBadNames[] = {"../escape", "..", ".", "", "a/b", "a\\b", "/etc/passwd"};

TEST_F(FileHelperTest, FileNamesMustBePlainNames) {
  for (const char* name : kBadNames) {
    SCOPED_TRACE(name);
    // A new capture per name keeps an earlier refusal from satisfying this round's check.
    kiln::LogCapture log;
    EXPECT_EQ(FileHelper::FilePath(name), "");
    EXPECT_EQ(FileHelper::GetText(name), std::nullopt);
    FileHelper::SaveFile(name, "x");
    EXPECT_TRUE(log.ContainsError("[FileHelper] Refused file name"));
  }
  // From inside Cache, "../escape" would land here.
  EXPECT_FALSE(fs::exists(data_ / "escape"));
}

TEST_F(FileHelperTest, FolderNamesMustBePlainNames) {
  for (const char* folder : kBadNames) {
    SCOPED_TRACE(folder);
    kiln::LogCapture log;
    // The good name comes first, so creating folders while still checking the list would leave
    // "ok" behind.
    EXPECT_EQ(FileHelper::GetDirectory({"ok", folder}), "");
    EXPECT_EQ(FileHelper::FilePath("f", {folder}), "");
    EXPECT_TRUE(log.ContainsError("[FileHelper] Refused folder name"));
  }
  EXPECT_FALSE(fs::exists(data_ / "Cache" / "ok"));  // nothing created for a refused list
}

TEST_F(FileHelperTest, FullPathKeepsAbsolutePathsOnly) {
  const std::string absolute = (data_ / "elsewhere" / "img.png").string();
  // Nothing exists at this path; being absolute is enough for it to come back unchanged.
  EXPECT_EQ(FileHelper::FullPath(absolute), absolute);
  kiln::LogCapture log;
  EXPECT_EQ(FileHelper::FullPath("relative/img.png"), "");
  EXPECT_TRUE(log.ContainsError("not absolute"));
}

}  // namespace
