/*
 * Checks how names without extension are turned into files below a root folder, and which names
 * are refused. The fixture points the static Resources root at an assets folder in a scratch
 * directory and resets it afterwards, since the root outlives each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/ScratchDirectory.h"

using kiln::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "assets" / "Levels" / "en");
    Resources::SetRoot((root_ / "assets").string());
  }
  void TearDown() override { Resources::SetRoot(""); }
  void Write(const fs::path& relative, const std::string& content) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  kiln::testing::ScratchDirectory dir_;
  // Refers into dir_, which therefore has to be declared first.
  const fs::path& root_ = dir_.Path();
};

TEST_F(ResourcesTest, ExtensionsAreTriedInOrder) {
  Write("assets/a.txt", "txt");
  Write("assets/a.bytes", "bytes");
  Write("assets/a", "bare");
  EXPECT_EQ(Resources::LoadText("a"), "txt");
  Write("assets/a.json", "{}");
  // With four candidates present, the new .json file wins over .txt, which had won over .bytes and
  // the bare name.
  EXPECT_EQ(Resources::LoadText("a"), "{}");
  // The length is given because the content starts with a NUL, where a plain literal would end.
  Write("assets/b.bytes", std::string("\0\1", 2));
  EXPECT_EQ(Resources::LoadBytes("b"), (std::vector<uint8_t>{0, 1}));
  Write("assets/c", "bare");
  EXPECT_EQ(Resources::LoadText("c"), "bare");
}

TEST_F(ResourcesTest, NestedPathAndMissingResource) {
  Write("assets/Levels/en/levels.json", "[1]");
  EXPECT_TRUE(Resources::Exists("Levels/en/levels"));
  EXPECT_EQ(Resources::LoadText("Levels/en/levels"), "[1]");
  EXPECT_FALSE(Resources::Exists("Levels/en/missing"));
  EXPECT_EQ(Resources::LoadText("Levels/en/missing"), std::nullopt);
  EXPECT_FALSE(Resources::Exists("Levels/en"));  // a folder is no resource
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
  // The file really exists one level above assets, so an empty result comes from the refusal and
  // not from a missing file.
  Write("secret.txt", "outside");
  const std::string absolute = (root_ / "secret").string();
  for (const std::string path : {"../secret", "Levels/../../secret", "..\\secret", absolute.c_str(), ""}) {
    SCOPED_TRACE(path);
    kiln::LogCapture log;
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_TRUE(log.ContainsError("Refused resource path"));
  }
}

TEST(Resources, BuiltInVersionResourceIsAvailable) {
  auto version = Resources::LoadText("utils_version");
  ASSERT_TRUE(version.has_value());
  EXPECT_FALSE(version->empty());
}

}  // namespace
