// The daily-level page on the main screen: the first visit's introduction, the ready
// chest on selection, and the reward of a completed potion with the chest
// information after the first collection only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "meta/dailylevel/DailyLevelPanelController.h"
#include "MainScreenFixture.h"

namespace {

using Corvane::Dialogs::DialogType;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Modules::DailyLevel::DailyLevelInfo;
using Corvane::Modules::DailyLevel::DailyLevelPanelController;
using Corvane::Modules::DailyLevel::DailyLevelState;

class DailyLevelPanelTest : public mainscreen_testing::MainScreenTest {
 protected:
  void SetUp() override {
    // The settings are filled in before the base SetUp runs, because the main screen's pages are
    // available right after it. UnlockLevelId 0 keeps the mode open for a new player.
    auto& s = Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings;
    s.UnlockLevelId = 0;
    s.LevelRestrictions = {{2, 7, 0}};
    s.PotionRecipes = {{0, 5, 5}};
    s.Characters = {{"WitchProfessor", 0}, {"BeeQueen", 0}};
    s.CoinsPerPotionStarReward = 10;
    s.KeysPerPotionReward = 1;
    s.ChestRewards = {{"Coins", 50, 100}};
    MainScreenTest::SetUp();
    panel = dynamic_cast<DailyLevelPanelController*>(pager->GetPanel(MainScreenPanel::DailyLevel).Panel.Get());
    ASSERT_NE(panel, nullptr);
  }
  bool Shows(DialogType type) const {
    auto open = Corvane::Dialogs::DialogsManager::Instance()->ActiveDialogs();
    return std::any_of(open.begin(), open.end(), [type](auto* d) { return d->GetDialogType() == type; });
  }
  void CloseAll() {
    // Closing takes time, so frames are run here before the caller goes on.
    for (auto* d : Corvane::Dialogs::DialogsManager::Instance()->ActiveDialogs()) d->CloseDialog();
    Frames(120);
  }
  void Select(MainScreenPanel page) {
    screen->ShowScreen(page, false);
    Frames(30);
  }
  DailyLevelPanelController* panel = nullptr;
};

TEST_F(DailyLevelPanelTest, TheFirstVisitIntroducesTheModeOnceAndAReadyChestWaitsForTheNextVisit) {
  DailyLevelInfo ready;
  ready.ChestKeysCount = 3;
  ready.ChestOpenTimestamp = 1;  // long past
  ready.Save();
  // The chest is ready already, but the introduction takes precedence on this visit.
  Select(MainScreenPanel::DailyLevel);
  EXPECT_TRUE(Shows(DialogType::DailyLevelIntro));
  EXPECT_FALSE(Shows(DialogType::DailyLevelOpenChest));
  CloseAll();
  Frames(300);  // the character walks in, the potion and the controls fade in

  // The chest is offered on selection, so the page has to be left and selected again.
  Select(MainScreenPanel::MainMenu);
  Select(MainScreenPanel::DailyLevel);
  EXPECT_FALSE(Shows(DialogType::DailyLevelIntro));
  EXPECT_TRUE(Shows(DialogType::DailyLevelOpenChest));
}

TEST_F(DailyLevelPanelTest, ACompletedPotionShowsItsRewardAndTheChestInformationFollowsTheFirstCollectionOnly) {
  // Marks the introduction as shown, so that it does not come between the selection and the
  // reward.
  kiln::PlayerPrefs::SetInt(PlayerPrefsKeys::kDailyLevelCharacterIntroAnimationShown, 1);
  auto complete = [] {
    // Starts from a copy of the stored record and changes just the stars, so the key earned in
    // round 0 is still there in round 1.
    DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
    info.PotionMaxStarsCount = 5;
    // Seven stars against a maximum of five complete the potion with two left over, the carry-over
    // read from progressView below.
    info.PotionStarsCount = 7;
    info.Save();
  };
  for (int round = 0; round < 2; ++round) {
    complete();
    // Read before the page is selected, because the coins are granted by the time the reward is
    // displayed and not on the collect click.
    const int coins = Corvane::Models::Data::PlayerInventory::Instance().CoinsCount();
    Select(MainScreenPanel::DailyLevel);
    Frames(400);
    ASSERT_EQ(panel->controlView->State(), DailyLevelState::Reward);
    // The controls fade back in after the hiding of the same sequence, with the collect button.
    EXPECT_TRUE(panel->controlView->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->controlView->playButton->ActiveSelf());
    // Five stars at 10 coins each give 50; the two surplus stars add nothing to this reward.
    EXPECT_EQ(panel->rewardsView->CoinsRewardCount(), 50);
    EXPECT_EQ(panel->rewardsView->KeysRewardCount(), 1);
    EXPECT_EQ(Corvane::Models::Data::PlayerInventory::Instance().CoinsCount(), coins + 50) << "granted at completion";
    EXPECT_EQ(panel->progressView->CurrentStars(), 2);
    // In the Reward state this click collects, which takes the panel out of that state.
    panel->OnPlayClick();
    Frames(400);
    EXPECT_NE(panel->controlView->State(), DailyLevelState::Reward);
    EXPECT_EQ(Shows(DialogType::DailyLevelChestInfo), round == 0) << "round " << round;
    CloseAll();
    // Leaves the page so that the next round's Select is a fresh selection.
    Select(MainScreenPanel::MainMenu);
  }
  // One key per completed potion, over two rounds.
  EXPECT_EQ(PlayerGameProgress::Instance().DailyLevelInfo().ChestKeysCount, 2);
}

}  // namespace
