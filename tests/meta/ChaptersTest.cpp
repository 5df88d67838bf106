// Chapters: the chapter of a level id, the first level after a chapter, the settings
// check that drops a broken layer, and the built-in chapter list.
#include <gtest/gtest.h>

#include <string>

#include "data/settings/RemoteConfigUtils.h"
#include "tests/data/DataFixture.h"

namespace {

using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
constexpr const char* kKey = "rl_chapters_settings";
constexpr const char* kTenFifteenTwenty = R"({"Chapters": [
    {"Index": 0, "LevelsCount": 10, "CoinsGift": 0},
    {"Index": 1, "LevelsCount": 15, "CoinsGift": 50},
    {"Index": 2, "LevelsCount": 20, "CoinsGift": 75}]})";

class ChaptersTest : public data_tests::DataTest {
 protected:
  static Corvane::Models::Data::Settings::Chapters::ChaptersSettings& Chapters() { return Registry().ChaptersSettings; }
  static void Download(const std::string& json) {
    RemoteConfigUtils::SaveFile(kKey, json);
    Chapters().Update();
  }
};

TEST_F(ChaptersTest, LevelIdsFallIntoTheirChaptersAndBeyondTheListIntoTheLast) {
  Download(kTenFifteenTwenty);
  // level id, chapter
  const std::pair<int, int> rows[] = {{0, 0}, {9, 0}, {10, 1}, {24, 1}, {25, 2}, {45, 2}, {1000, 2}};
  for (auto [level, chapter] : rows) EXPECT_EQ(Chapters().ChapterByLevel(level), chapter) << level;
  EXPECT_EQ(Chapters().ChapterMaxLevel(0), 11);
  EXPECT_EQ(Chapters().ChapterMaxLevel(1), 26);
  EXPECT_EQ(Chapters().ChapterMaxLevel(2), 46);
}

TEST_F(ChaptersTest, ALayerWithNoChaptersOrAMisplacedIndexFallsBackToTheBuiltInList) {
  Download(kTenFifteenTwenty);
  const size_t builtIn = [] {
    RemoteConfigUtils::DeleteFile(kKey);
    Chapters().Update();
    return Chapters().Chapters.size();
  }();
  for (const char* broken : {R"({"Chapters": []})",
                             R"({"Chapters": [{"Index": 0, "LevelsCount": 10}, {"Index": 2, "LevelsCount": 15}]})"}) {
    Download(broken);
    EXPECT_FALSE(RemoteConfigUtils::HasFile(kKey)) << broken;
    EXPECT_EQ(Chapters().Chapters.size(), builtIn) << broken;
    EXPECT_EQ(Chapters().ChapterByLevel(10), 1) << broken;
  }
}

TEST_F(ChaptersTest, TheBuiltInChaptersHoldTenToThirtyLevelsAndTheFirstIsMetEarly) {
  const auto& chapters = Chapters().Chapters;
  ASSERT_GE(chapters.size(), 3u);
  for (size_t i = 0; i < chapters.size(); ++i) {
    EXPECT_EQ(chapters[i].Index, static_cast<int>(i));
    EXPECT_GE(chapters[i].LevelsCount, 10);
    EXPECT_LE(chapters[i].LevelsCount, 30);
    if (i > 0) EXPECT_GT(chapters[i].CoinsGift, 0) << i;
  }
  EXPECT_LE(Chapters().ChapterMaxLevel(0), 30);
}

}  // namespace
