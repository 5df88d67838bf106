/*
 * Checks whole-file reading and atomic writing inside a scratch directory made for each test. A
 * write goes through a neighbouring file with .tmp added to the target's name, and two cases look
 * at that path directly, so they depend on that naming.
 */
#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/ScratchDirectory.h"

namespace {

std::string Read(const std::filesystem::path& p) { return kiln::ReadFile(p).value_or("<unreadable>"); }

TEST(Files, ReadFileReturnsEveryByteOrSaysWhyNot) {
  kiln::testing::ScratchDirectory dir;
  std::string bytes(200000, 'x');
  // The embedded zero byte would expose a reader that treats the content as a C string.
  bytes[7] = '\0';
  bytes.back() = '\n';
  ASSERT_TRUE(kiln::WriteFileAtomically(dir / "big.bin", bytes));
  ASSERT_TRUE(kiln::WriteFileAtomically(dir / "empty.txt", ""));
  EXPECT_EQ(kiln::ReadFile(dir / "big.bin"), bytes);
  EXPECT_EQ(kiln::ReadFile(dir / "empty.txt"), "");
  std::string error;
  EXPECT_FALSE(kiln::ReadFile(dir / "missing.txt", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  // A directory is a failure with a message of its own, not an empty file.
  EXPECT_FALSE(kiln::ReadFile(dir.Path(), &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(Files, AtomicWriteCreatesReplacesAndLeavesNoTemporary) {
  kiln::testing::ScratchDirectory dir;
  // The folders a/b do not exist yet, so the first write has to create them.
  auto path = dir / "a/b/state.json";
  ASSERT_TRUE(kiln::WriteFileAtomically(path, "one"));
  ASSERT_TRUE(kiln::WriteFileAtomically(path, "two"));
  EXPECT_EQ(Read(path), "two");
  EXPECT_FALSE(std::filesystem::exists(dir / "a/b/state.json.tmp"));
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  kiln::testing::ScratchDirectory dir;
  auto path = dir / "state.json";
  ASSERT_TRUE(kiln::WriteFileAtomically(path, "kept"));
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directories(dir / "state.json.tmp");
  std::string error;
  EXPECT_FALSE(kiln::WriteFileAtomically(path, "lost", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Read(path), "kept");
}

}  // namespace
