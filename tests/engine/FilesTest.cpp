#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "support/ScratchDirectory.h"

namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Files, AtomicWriteCreatesReplacesAndLeavesNoTemporary) {
  kiln::testing::ScratchDirectory dir;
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
