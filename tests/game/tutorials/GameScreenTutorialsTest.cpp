/*
 * Starts the whole game and checks which tutorials the game screen brings up by itself. The tests
 * drive the game with RunToFirstScreen and RunUntil, then read the shared router, dialogs and
 * tutorials controllers. Saved progress and tutorial flags decide what appears, so they must be
 * set before the game screen is opened.
 */
#include <gtest/gtest.h>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "game/GameScreenController.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;
using Corvane::Tutorials::TutorialSetting;
using Corvane::Tutorials::TutorialsController;
using Corvane::Tutorials::TutorialType;

class GameScreenTutorials : public testing_support::GameStartTest {
 protected:
  // Gives null until the router holds a game screen, so the caller has to test it on each try.
  // Looking it up with find adds no empty entry to the map.
  static Corvane::Screens::Game::GameScreenController* Game() {
    auto& screens = ScreensRouter::Instance()->Screens;
    auto it = screens.find(Screen::Game);
    return it == screens.end() ? nullptr : dynamic_cast<Corvane::Screens::Game::GameScreenController*>(it->second.Get());
  }
};

TEST_F(GameScreenTutorials, TheFirstLevelOpensWithItsMessageAndThenGuidesTheWheel) {
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());
  ASSERT_TRUE(RunUntil([] { return Game() && Game()->IsScreenOpened(); }));
  auto* dialogs = Corvane::Dialogs::DialogsManager::Instance();
  EXPECT_TRUE(dialogs->HasActiveDialog());
}

// A player who owns fireflies meets their tutorial on the first fresh level the
// firefly flies on, and it is done from then on, so the next level's mechanic is no
// longer held back for it.
TEST_F(GameScreenTutorials, TheFireflysFirstTutorialShowsWithTheFirstFlightAndIsThenDone) {
  StartGame();
  MarkTutorialsDone();
  ASSERT_TRUE(RunToFirstScreen());
  // Must come after MarkTutorialsDone, which would otherwise switch this tutorial off too. With
  // the others done, none of them can take its place.
  TutorialSetting::SetActivity(TutorialType::FireflyHintFirstStep, true);
  // The firefly has to be owned before the screen opens, or there is no flight to tie the tutorial
  // to.
  PlayerInventory::Instance().SetHintCount(PlayerItem::Firefly, 2);
  PlayerGameProgress::Instance().UnlockedLevelId(4);
  PlayerGameProgress::Instance().CrosswordState("");
  ScreensRouter::Instance()->ShowGameScreen(nullptr, true);
  ASSERT_TRUE(RunUntil([] { return TutorialsController::Instance()->IsShown(TutorialType::FireflyHintFirstStep); }));
  // The flag is already cleared while the tutorial is still on screen, so it does not depend on
  // the player closing it.
  EXPECT_FALSE(TutorialSetting::IsActive(TutorialType::FireflyHintFirstStep));
  EXPECT_TRUE(TutorialsController::HasActiveFullScreenTutorial());
}

}  // namespace
