// Chapters: the chapter of a level id, the first level after a chapter, the settings
// check that drops a broken layer, and the built-in chapter list.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/PlayerGameProgress.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/GameObject.h"
#include "meta/chapters/ChapterMainMenuGameEventView.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "shell/dialogs/DialogsFixture.h"
#include "tests/data/DataFixture.h"

namespace {

using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
// The name under which a downloaded layer of chapter settings is stored; deleting that file brings
// the built-in list back on the next Update.
constexpr const char* kKey = "rl_chapters_settings";
// Level ids start at 0, so these chapters cover ids 0 to 9, 10 to 24 and 25 to 44. The expected
// numbers of the tests below follow from these sums.
constexpr const char* kTenFifteenTwenty = R"({"Chapters": [
    {"Index": 0, "LevelsCount": 10, "CoinsGift": 0},
    {"Index": 1, "LevelsCount": 15, "CoinsGift": 50},
    {"Index": 2, "LevelsCount": 20, "CoinsGift": 75}]})";

class ChaptersTest : public data_tests::DataTest {
 protected:
  static Corvane::Models::Data::Settings::Chapters::ChaptersSettings& Chapters() { return Registry().ChaptersSettings; }
  // Saving alone changes nothing in memory; Update reads the stored layer and applies or rejects
  // it.
  static void Download(const std::string& json) {
    RemoteConfigUtils::SaveFile(kKey, json);
    Chapters().Update();
  }
};

// Ids 9 and 10 and ids 24 and 25 are the two sides of each border; 45 and 1000 lie past the last
// chapter and still count as part of it.
TEST_F(ChaptersTest, LevelIdsFallIntoTheirChaptersAndBeyondTheListIntoTheLast) {
  Download(kTenFifteenTwenty);
  // level id, chapter
  const std::pair<int, int> rows[] = {{0, 0}, {9, 0}, {10, 1}, {24, 1}, {25, 2}, {45, 2}, {1000, 2}};
  for (auto [level, chapter] : rows) EXPECT_EQ(Chapters().ChapterByLevel(level), chapter) << level;
  // ChapterMaxLevel gives the number, counted from 1, of the first level after the chapter: 10
  // levels make it 11, 10 + 15 make it 26, and 45 in all make it 46.
  EXPECT_EQ(Chapters().ChapterMaxLevel(0), 11);
  EXPECT_EQ(Chapters().ChapterMaxLevel(1), 26);
  EXPECT_EQ(Chapters().ChapterMaxLevel(2), 46);
}

// A rejected layer is also deleted, so it is not tried again at the next Update.
TEST_F(ChaptersTest, ALayerWithNoChaptersOrAMisplacedIndexFallsBackToTheBuiltInList) {
  Download(kTenFifteenTwenty);
  // The size of the built-in list is measured rather than written down, so that list can grow
  // without touching this test.
  const size_t builtIn = [] {
    RemoteConfigUtils::DeleteFile(kKey);
    Chapters().Update();
    return Chapters().Chapters.size();
  }();
  // One layer has no chapters; the other jumps from index 0 to 2, and an index must equal its
  // position in the list.
  for (const char* broken : {R"({"Chapters": []})",
                             R"({"Chapters": [{"Index": 0, "LevelsCount": 10}, {"Index": 2, "LevelsCount": 15}]})"}) {
    Download(broken);
    EXPECT_FALSE(RemoteConfigUtils::HasFile(kKey)) << broken;
    EXPECT_EQ(Chapters().Chapters.size(), builtIn) << broken;
    // This needs the built-in first chapter to end before id 10.
    EXPECT_EQ(Chapters().ChapterByLevel(10), 1) << broken;
  }
}

// Nothing is downloaded here, so the chapters come from the built-in settings. A change to that
// list has to keep within these limits.
TEST_F(ChaptersTest, TheBuiltInChaptersHoldTenToThirtyLevelsAndTheFirstIsMetEarly) {
  const auto& chapters = Chapters().Chapters;
  ASSERT_GE(chapters.size(), 3u);
  for (size_t i = 0; i < chapters.size(); ++i) {
    EXPECT_EQ(chapters[i].Index, static_cast<int>(i));
    EXPECT_GE(chapters[i].LevelsCount, 10);
    EXPECT_LE(chapters[i].LevelsCount, 30);
    // The first chapter may come without a gift; each later one must give coins.
    if (i > 0) EXPECT_GT(chapters[i].CoinsGift, 0) << i;
  }
  EXPECT_LE(Chapters().ChapterMaxLevel(0), 30);
}

}  // namespace

namespace {

using Corvane::Dialogs::ChaptersDialogController;
using Corvane::Views::MainScreen::MainMenu::GameEvents::ChapterMainMenuGameEventView;

// The argument is the number of the first level of the next chapter: id 9 is in chapter 0, so the
// widget names level 11. From id 25 on the player is in the last chapter and there is no next one
// to name.
TEST_F(ChaptersTest, TheWidgetPointsToTheNextChapterAndOnTheLastSaysMoreAreComing) {
  Download(kTenFifteenTwenty);
  auto* widget = kiln::GameObject::Create("Chapter")->AddComponent<ChapterMainMenuGameEventView>();
  auto* label = widget->GetGameObject().AddComponent<Extensions::Localization::LocalizedComponent>();
  widget->infoText = label;
  // unlocked level id, key, argument
  struct Row { int level; const char* key; std::vector<std::string> args; };
  const Row rows[] = {{9, "GameEvent.Chapter.Info", {"11"}}, {24, "GameEvent.Chapter.Info", {"26"}},
                      {25, "Common.CommingSoon", {}}, {45, "Common.CommingSoon", {}}};
  for (const Row& row : rows) {
    Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(row.level);
    widget->SetText(ChapterMainMenuGameEventView::CurrentChapterID());
    EXPECT_EQ(label->key, row.key) << row.level;
    // The parameters are compared just for the key that takes one.
    if (!row.args.empty()) EXPECT_EQ(label->formatParams, row.args) << row.level;
  }
}

// Built on the dialogs' fixture instead of ChaptersTest, so it stores the three-chapter layer
// itself.
class ChaptersDialogTest : public dialogs_testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RemoteConfigUtils::SaveFile(kKey, kTenFifteenTwenty);
    Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings.Update();
  }
  // The dialogs are torn down first, while the settings still exist. Releasing the settings then
  // keeps these three chapters in memory from reaching the next test.
  void TearDown() override {
    DialogsTest::TearDown();
    Corvane::Models::Data::Settings::GameSettings::ReleaseInstance();
  }
  // The mode, active chapter and chapter to unlock are given right after the dialog is shown,
  // before a frame runs. A null result is passed on for the caller to check.
  ChaptersDialogController* Open(ChaptersDialogController::Mode mode, int active, int unlock) {
    auto* dialog = manager->ShowChaptersDialog();
    if (dialog) dialog->InitializeDialog(mode, active, unlock);
    return dialog;
  }
};

// Chapter 1 is active and -1 means there is none to unlock, so only chapter 2 is locked. Levels
// are shown counted from 1: ids 10 to 24 of chapter 1 appear as 11 to 25.
TEST_F(ChaptersDialogTest, TheListRunsNewestFirstWithTheLevelsOfEachChapterAndLocksThoseAhead) {
  auto* dialog = Open(ChaptersDialogController::Mode::Default, 1, -1);
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  EXPECT_TRUE(dialog->IsCancelable());
  EXPECT_TRUE(dialog->btnCLose->ActiveSelf());
  const auto& rows = dialog->chaptersListAdapter->Data();
  ASSERT_EQ(rows.size(), 3u);
  // row: chapter, first level, last level, locked
  const std::tuple<int, int, int, bool> expected[] = {{2, 26, 45, true}, {1, 11, 25, false}, {0, 1, 10, false}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto [index, first, last, locked] = expected[i];
    EXPECT_EQ(rows[i].Index, index);
    EXPECT_EQ(rows[i].MinLevelIndex, first);
    EXPECT_EQ(rows[i].MaxLevelIndex, last);
    EXPECT_EQ(rows[i].Locked, locked);
  }
  EXPECT_TRUE(manager->CloseLastActiveDialog());
}

// The ceremony runs on time alone: at 0.3 s the lock is still there, at 2.3 s it has faded while
// the dialog stays open, and by 6.3 s the dialog has closed without input.
TEST_F(ChaptersDialogTest, TheCeremonyCannotBeCancelledOrDraggedUnlocksTheNewChapterAndClosesItself) {
  auto* dialog = Open(ChaptersDialogController::Mode::NextChapter, 0, 1);
  ASSERT_NE(dialog, nullptr);
  RunFor(0.3f);
  EXPECT_FALSE(dialog->IsCancelable());
  // The call is expected to leave the dialog open, since it is not cancelable in this mode.
  manager->CloseLastActiveDialog();  // the back key
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_FALSE(dialog->btnCLose->ActiveSelf());
  EXPECT_FALSE(dialog->chaptersListAdapter->scrollRect->Enabled());
  // The rows run 2, 1, 0, so position 1 holds chapter 1, the one being unlocked.
  auto* row = dialog->chaptersListAdapter->ItemViewAt(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->lockIcon->GetGameObject().ActiveSelf());
  RunFor(2.0f);
  EXPECT_TRUE(dialog->IsDialogOpen());
  // The lock goes away by its alpha, so its active flag would not tell that it is gone.
  EXPECT_LT(row->lockIcon->alpha, 0.01f);
  RunFor(4.0f);
  EXPECT_FALSE(dialog->IsDialogOpen());
}

}  // namespace
