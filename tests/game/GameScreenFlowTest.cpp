// The game screen in the running game: a headless start on an empty data directory
// opens level 0, which is played by swipes on the wheel (pointer input through the
// engine's input) to its level-complete dialog, back to the main menu and on to the
// next level; and a level left half done by the back key comes back as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "commerce/placements/Placements.h"
#include "commerce/shop/ShopDialog.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "game/hints/FireflyHintController.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "game/dialogs/TutorialDialogController.h"
#include "game/views/LevelStatisticsView.h"
#include "meta/mainmenu/ChapterMainMenuGameEvent.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "online/GameStateDataSynchronizer.h"
#include "online/server/ServerRequestManager.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/WordSpelling.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/mainscreen/BaseMainScreenPanelController.h"
#include "shell/mainscreen/MainScreenNavigator.h"
#include "shell/mainscreen/PlayGameButton.h"
#include "shell/scenes/GameStartFixture.h"
#include "analytics/AnalyticsHelper.h"
#include "data/settings/GameSettings.h"
#include "foundation/uiconstructor/UIElementRoot.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/quests/QuestActivationButtonLogic.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Dialogs::DialogsManager;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::Crossword::CrosswordController;

class GameScreenFlow : public testing_support::GameStartTest {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(RunToFirstScreen());
  }
  void TearDown() override {
    kiln::Input::Reset();
    GameStartTest::TearDown();
  }

  static ScreensRouter& Router() { return *ScreensRouter::Instance(); }
  static Screen Current() { return Router().CurrentScreen().Value(); }
  GameScreenController* Game() {
    auto it = Router().Screens.find(Screen::Game);
    return it == Router().Screens.end() ? nullptr : dynamic_cast<GameScreenController*>(it->second.Get());
  }
  CrosswordController* Board() { return Game() ? Game()->crosswordController.Get() : nullptr; }

  // One pointer sample a frame along the wheel's path for the word, then the word's
  // animations' time.
  void Swipe(const std::string& word) {
    kiln::WordPath path = kiln::WordSpelling::PathFor(word);
    ASSERT_TRUE(path.error.empty()) << path.error;
    ASSERT_FALSE(path.points.empty());
    kiln::Input::PointerDown(path.points.front());
    Tick(1.0f / 60);
    for (size_t i = 1; i < path.points.size(); ++i) {
      kiln::Input::PointerMove(path.points[i]);
      Tick(1.0f / 60);
    }
    kiln::Input::PointerUp(path.points.back());
    Tick(1.0f / 60);
  }
  void Settle(double seconds) { engine.RunFor(seconds); }

  // Every word of the board with whether it is guessed, and every letter cell's state.
  std::vector<std::string> BoardPicture() {
    std::vector<std::string> picture;
    for (const auto& word : Board()->GetLevelInfo()->Words)
      picture.push_back(word.Word() + (word.IsGuessed ? "+" : "-"));
    for (const auto& cell : Board()->CharacterCellsList())
      picture.push_back(cell->Character() + std::to_string(static_cast<int>(cell->State())));
    return picture;
  }

  // The Play button of the main menu, clicked.
  // A real tap on the middle of its rectangle, so whatever covers the button takes it.
  void PressPlay() {
    auto* button = kiln::FindObjectOfType<Corvane::Views::MainScreen::MainMenu::PlayGameButton>();
    ASSERT_NE(button, nullptr);
    TapMiddle(*button);
  }

  // Runs until the game screen has been shown again after a switch.
  bool RunToGameScreen() {
    return RunUntil([this] { return Current() == Screen::Game && Game() && Game()->IsScreenOpened(); });
  }
};

TEST_F(GameScreenFlow, TheFirstLevelIsPlayedBySwipesToItsDialogAndTheMainMenuLeadsToTheNext) {
  ASSERT_EQ(Current(), Screen::Game);
  ASSERT_TRUE(RunToGameScreen());
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Game()->CurrentLevelInfo()->LevelId(), 0);
  ASSERT_FALSE(Board()->GetLevelInfo()->Words.empty());

  std::optional<std::string> word;
  int guard = 0;
  while ((word = Board()->GetFirstUnguessedWord()) && guard++ < 20) {
    Swipe(*word);
    if (!Board()->IsAllWordsGuessed()) Settle(1.0);
  }
  ASSERT_TRUE(Board()->IsAllWordsGuessed());
  EXPECT_EQ(Game()->CurrentGameState(), GameScreenController::GameState::Complete);
  // The back key during the completion does nothing.
  kiln::Input::TapKey(kiln::KeyCode::Escape);
  Tick(1.0f / 60);
  EXPECT_EQ(Current(), Screen::Game);
  EXPECT_TRUE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LockScreenDialogController>());

  // The dialog comes 1 s after the board's animations have run out.
  ASSERT_TRUE(RunUntil([] {
    return kiln::PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_en", 0) == 1;
  }, 5));
  EXPECT_FALSE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>());
  Settle(0.9);
  EXPECT_FALSE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>());
  Settle(0.2);
  EXPECT_TRUE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>());

  // Behind the dialog the main screen returns on the main menu.
  ASSERT_TRUE(RunUntil([] { return Current() == Screen::Main; }, 3));
  ASSERT_TRUE(RunUntil(
      [] { return !DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>(); },
      10));
  // The main menu's level-complete animation holds the input until 80 % of its length.
  EXPECT_TRUE(RunUntil(
      [] { return !DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LockScreenDialogController>(); }, 2));
  auto* main = dynamic_cast<Corvane::Screens::Main::MainScreenController*>(Router().Screens[Screen::Main].Get());
  ASSERT_NE(main, nullptr);
  Settle(1.0);
  EXPECT_EQ(main->RequestedPanel(), Corvane::Screens::MainScreenPanel::MainMenu);
  if (auto* navigator = main->mainScreenNavigator.Get(); navigator && navigator->ActiveScreenPanel())
    EXPECT_EQ(navigator->ActiveScreenPanel()->ScreenPanel(), Corvane::Screens::MainScreenPanel::MainMenu);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_en", 0), 1);
  // Recorded: a star-box star, the score of the new unlocked level, the backup due.
  EXPECT_EQ(Corvane::Models::Data::PlayerInventory::Instance().StarBoxEventStars(), 1);
  auto& sent = Corvane::Modules::Online::Server::ServerRequestManager::Instance().SentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back()->Name(), "SetScoreRequest en 1");
  EXPECT_EQ(Corvane::Modules::Online::GameStateDataSynchronizer::Instance()->DirtyCount(), 1);

  PressPlay();
  ASSERT_TRUE(RunToGameScreen());
  EXPECT_EQ(Game()->CurrentLevelInfo()->LevelId(), 1);
  EXPECT_EQ(Board()->GetLevelInfo()->LevelId(), 1);
  EXPECT_EQ(Board()->GetLevelInfoState(), CrosswordController::LevelInfoState::Start);
}

TEST_F(GameScreenFlow, ALevelLeftHalfDoneByTheBackKeyComesBackAsItWas) {
  ASSERT_TRUE(RunToGameScreen());
  const auto& words = Board()->GetLevelInfo()->Words;
  ASSERT_GE(words.size(), 2u);
  Swipe(words.front().Word());
  Settle(1.5);
  ASSERT_FALSE(Board()->IsAllWordsGuessed());
  const std::vector<std::string> before = BoardPicture();

  kiln::Input::TapKey(kiln::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return Current() == Screen::Main; }, 5));
  Settle(2.0);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_en", 0), 0);

  PressPlay();
  ASSERT_TRUE(RunToGameScreen());
  EXPECT_EQ(Game()->CurrentLevelInfo()->LevelId(), 0);
  EXPECT_EQ(Board()->GetLevelInfoState(), CrosswordController::LevelInfoState::Reopen);
  EXPECT_EQ(BoardPicture(), before);
  // The reopen placement, unless the level shows a tutorial (the first one guides the wheel).
  const auto& activated = Corvane::Modules::Placements::Placements::Instance().ActivatedTypes();
  const bool reopenActivated =
      std::find(activated.begin(), activated.end(),
                Corvane::Modules::Placements::PlacementType::GameScreenLevelReopen) != activated.end();
  EXPECT_EQ(reopenActivated, !Game()->CurrentLevelInfo()->IsAlphabetTutorialLevel);
  EXPECT_EQ(Corvane::Modules::Placements::Placements::Instance().ReadyTypes().back(),
            Corvane::Modules::Placements::PlacementType::BackToMainScreenFromGameScreen);
}

TEST_F(GameScreenFlow, ALevelWithAMessageOpensItsTutorialDialogOnceAndThenNoStartPlacement) {
  ASSERT_TRUE(RunToGameScreen());
  auto level = std::make_shared<Corvane::Models::Data::LevelInfo>(2, Corvane::Models::Data::LevelInfo::LevelType::Simple);
  level->TutorialMessage = "GameScreen.NoWord";
  auto& placements = Corvane::Modules::Placements::Placements::Instance();
  const size_t before = placements.ActivatedTypes().size();
  Router().ShowGameScreen(level, true);
  ASSERT_TRUE(RunUntil([this] { return Game()->IsScreenOpened() && Game()->CurrentLevelInfo()->LevelId() == 2; }));
  Settle(1.0);
  EXPECT_TRUE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::TutorialDialogController>());
  EXPECT_EQ(placements.ActivatedTypes().size(), before);
  EXPECT_TRUE(Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings.IsLevelMessageTutorialShown(2));
}

TEST_F(GameScreenFlow, ADailyLevelRecordsNoProgressOpensItsDialogAfterTwoAndAHalfSecondsAndReturnsToItsPanel) {
  ASSERT_TRUE(RunToGameScreen());
  using Corvane::Models::Data::LevelInfo;
  auto daily = std::make_shared<LevelInfo>(5, LevelInfo::LevelType::DailyLevel);
  daily->Type = LevelInfo::LevelType::DailyLevel;
  Router().ShowGameScreen(daily, true);
  ASSERT_TRUE(RunUntil([this] { return Game()->IsScreenOpened() && Game()->CurrentLevelInfo()->Type == LevelInfo::LevelType::DailyLevel; }));
  EXPECT_FALSE(Game()->levelStatisticsView->GetGameObject().ActiveSelf());
  // The daily tutorial dialog opens on the first daily level; close whatever is up.
  DialogsManager::Instance()->CloseAllActiveDialogs();
  Settle(1.0);
  const size_t queued = Corvane::Views::MainScreen::MainMenu::GameEvents::MainMenuGameEventManager::Instance().gameEvents.size();

  std::optional<std::string> word;
  int guard = 0;
  while ((word = Board()->GetFirstUnguessedWord()) && guard++ < 20) {
    Swipe(*word);
    if (!Board()->IsAllWordsGuessed()) Settle(1.0);
  }
  ASSERT_TRUE(Board()->IsAllWordsGuessed());
  Settle(2.4);
  EXPECT_FALSE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>());
  Settle(0.2);
  EXPECT_TRUE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::LevelCompleteDialogController>());
  ASSERT_TRUE(RunUntil([] { return Current() == Screen::Main; }, 3));
  auto* main = dynamic_cast<Corvane::Screens::Main::MainScreenController*>(Router().Screens[Screen::Main].Get());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->RequestedPanel(), Corvane::Screens::MainScreenPanel::DailyLevel);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_en", 0), 0);
  EXPECT_EQ(Corvane::Views::MainScreen::MainMenu::GameEvents::MainMenuGameEventManager::Instance().gameEvents.size(),
            queued);
}

TEST_F(GameScreenFlow, AFreshLevelUsesAnOwnedFireflyOrRemindsOnceThatNoneIsLeft) {
  ASSERT_TRUE(RunToGameScreen());
  using Corvane::Models::PlayerItem;
  using Corvane::Screens::Game::Hints::FireflyHintController;
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  auto& progress = Corvane::Models::Data::PlayerGameProgress::Instance();
  // The firefly unlocks at level 3 in the built-in hint settings.
  auto openFresh = [&](int levelId) {
    progress.UnlockedLevelId(levelId);
    Router().ShowGameScreen(nullptr, true);
    return RunUntil([&] { return Game()->IsScreenOpened() && Game()->CurrentLevelInfo()->LevelId() == levelId; });
  };
  FireflyHintController::ZeroValueShowed(true);
  inventory.SetHintCount(PlayerItem::Firefly, 1);
  log.Clear();
  ASSERT_TRUE(openFresh(3));
  // The firefly opened a word's first letter and was paid.
  EXPECT_EQ(inventory.HintCount(PlayerItem::Firefly), 0);
  const auto& words = Game()->CurrentLevelInfo()->Words;
  EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const auto& w) { return w.HintPositions.contains(0); }));
  EXPECT_FALSE(FireflyHintController::ZeroValueShowed());

  inventory.SetHintCount(PlayerItem::Firefly, 0);
  ASSERT_TRUE(openFresh(4));
  const auto& next = Game()->CurrentLevelInfo()->Words;
  EXPECT_TRUE(std::none_of(next.begin(), next.end(), [](const auto& w) { return !w.HintPositions.empty(); }));
  EXPECT_TRUE(FireflyHintController::ZeroValueShowed());
}

// Columns: owned hints, coins, free, success, hints used -> owned after, coins after.
struct HintCase {
  int owned, coins;
  bool free, success;
  int used;
  int ownedAfter, coinsAfter;
};

TEST_F(GameScreenFlow, AHintIsPaidOnlyAfterItWorkedWithOwnedHintsFirstAndNothingWhenNoneWasUsed) {
  ASSERT_TRUE(RunToGameScreen());
  using Corvane::Models::PlayerItem;
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  // Lightning costs 80 coins in the built-in hint settings.
  const HintCase cases[] = {
      {2, 500, false, true, 1, 1, 500},   // owned hints are spent first
      {0, 500, false, true, 1, 0, 420},   // none owned: the price once
      {0, 500, false, true, 3, 0, 420},   // once whatever the number used
      {0, 500, false, false, 1, 0, 500},  // a failed hint costs nothing
      {0, 500, true, true, 1, 0, 500},    // a free hint costs nothing
      {2, 500, false, true, 0, 2, 500},   // success without using a hint pays nothing
      {0, 500, false, true, 0, 0, 500},
  };
  for (const auto& c : cases) {
    inventory.SetHintCount(PlayerItem::Lightning, c.owned);
    inventory.CoinsCount(c.coins);
    Game()->OnHintUsed(PlayerItem::Lightning, c.free, c.success, c.used);
    EXPECT_EQ(inventory.HintCount(PlayerItem::Lightning), c.ownedAfter) << c.owned << " " << c.used;
    EXPECT_EQ(inventory.CoinsCount(), c.coinsAfter) << c.owned << " " << c.used;
  }

  // Not affordable: the shop opens and the hint does not run.
  inventory.SetHintCount(PlayerItem::Lightning, 0);
  inventory.CoinsCount(10);
  Game()->UseHint(PlayerItem::Lightning, false);
  EXPECT_TRUE(DialogsManager::Instance()->IsActiveDialog<Corvane::Dialogs::ShopDialog>());
  EXPECT_EQ(inventory.CoinsCount(), 10);
}

TEST_F(GameScreenFlow, TheCauldronPaysOneCoinPerExtraWordAndAlwaysEmptiesTheCounter) {
  ASSERT_TRUE(RunToGameScreen());
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.CoinsCount(100);
  inventory.ExtraWordsCount(0);
  int done = 0;
  Game()->OnExtraWordsReceiveCoins(nullptr, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(inventory.CoinsCount(), 100);
  EXPECT_EQ(Corvane::Modules::Analytics::AnalyticsController::Instance()->UserProperties().at("rl_extra_words_count"),
            "0");

  inventory.ExtraWordsCount(3);
  Game()->OnExtraWordsRewardedFinished();
  EXPECT_EQ(inventory.ExtraWordsCount(), 6);
  Game()->OnExtraWordsReceiveCoins(&Game()->GetTransform(), [&] { ++done; });
  Settle(5.0);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(inventory.CoinsCount(), 106);
  EXPECT_EQ(inventory.ExtraWordsCount(), 0);
}

TEST_F(GameScreenFlow, ARouletteBonusGrantsItsHintsOrCoinsAndNoneGrantsNothing) {
  ASSERT_TRUE(RunToGameScreen());
  using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings;
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  auto* analytics = Corvane::Modules::Analytics::AnalyticsController::Instance();
  auto sources = [analytics] {
    std::vector<std::string> out;
    for (const auto& e : analytics->TrackedEvents())
      if (e.Operation == "TrackResourceSource" || e.Operation == "TrackUseZavaruZuvud") out.push_back(e.Value);
    return out;
  };
  inventory.CoinsCount(100);
  const auto before = sources();
  ZavaruZuvudSettings::ApplyZavaruZuvud.Raise({"None", "", 5}, false);
  EXPECT_EQ(sources(), before);
  EXPECT_EQ(inventory.CoinsCount(), 100);

  ZavaruZuvudSettings::ApplyZavaruZuvud.Raise({"Coins", "Cheap", 30}, true);
  EXPECT_EQ(sources().back(), "Coins 30 Reward Didera");
  EXPECT_EQ(inventory.CoinsCount(), 130);
  ZavaruZuvudSettings::ApplyZavaruZuvud.Raise({"RocketHint", "Rich", 2}, false);
  const auto after = sources();
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[after.size() - 2], "Simple en 0");
  EXPECT_EQ(after.back(), "Rocket 2 Reward Didera");
  EXPECT_EQ(inventory.CoinsCount(), 130);
}

TEST_F(GameScreenFlow, ClosingTheShopWithNothingBoughtActivatesItsPlacementWhileWordsRemain) {
  ASSERT_TRUE(RunToGameScreen());
  using Corvane::Modules::Placements::PlacementType;
  auto& placements = Corvane::Modules::Placements::Placements::Instance();
  auto* shop = DialogsManager::Instance()->ShowShopDialog();
  ASSERT_NE(shop, nullptr);
  Settle(1.0);
  const size_t before = placements.ActivatedTypes().size();
  shop->CloseDialog();
  Settle(1.0);
  ASSERT_EQ(placements.ActivatedTypes().size(), before + 1);
  EXPECT_EQ(placements.ActivatedTypes().back(), PlacementType::GameScreenShopClose);
}


// A returning player on the last level of the first chapter (level ids 0-9).
class ChapterChangeFlow : public GameScreenFlow {
 protected:
  void SetUp() override {
    kiln::PlayerPrefs::SetInt("_SessionNumber", 4);
    Corvane::Models::Data::PlayerGameProgress::Instance().SetUnlockedLevelId(
        Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), 9);
    GameScreenFlow::SetUp();
  }
  static int ChapterGifts() {
    int gifts = 0;
    for (const auto& e : Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents())
      if (e.Operation == "TrackResourceSource" && e.Value.find(" Chapter") != std::string::npos) ++gifts;
    return gifts;
  }
};

TEST_F(ChapterChangeFlow, TheLastLevelOfAChapterStoresTheNextChaptersGiftOnceEvenWhenTheGameEndsBeforeTheMenu) {
  MarkTutorialsDone();  // no overlay takes the swipes
  if (Current() == Screen::Main) PressPlay();
  ASSERT_TRUE(RunToGameScreen());
  ASSERT_EQ(Game()->CurrentLevelInfo()->LevelId(), 9);
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  const auto& chapter = *Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings.Chapter(1);
  ASSERT_GT(chapter.CoinsGift, 0);
  Settle(8.0);  // the firefly opens its letter first
  std::optional<std::string> word;
  int guard = 0;
  while ((word = Board()->GetFirstUnguessedWord()) && guard++ < 20) {
    Swipe(*word);
    if (!Board()->IsAllWordsGuessed()) Settle(1.0);
  }
  ASSERT_TRUE(RunUntil([] { return kiln::PlayerPrefs::GetInt("_UnlockedLevelIdPropertyName_en", 0) == 10; }, 5));
  // Stored with the level, before the menu plays anything; the ceremony is queued.
  EXPECT_EQ(ChapterGifts(), 1);
  bool queued = false;
  for (const auto& e : Corvane::Views::MainScreen::MainMenu::GameEvents::MainMenuGameEventManager::Instance().gameEvents)
    if (auto* c = dynamic_cast<const Corvane::Views::MainScreen::MainMenu::GameEvents::ChapterMainMenuGameEvent*>(e.get()))
      queued = c->ChapterId == 1 && c->PreviouslyChapterId == 0;
  EXPECT_TRUE(queued);
  const int coins = inventory.CoinsCount();
  ShutDown();
  {
    kiln::Engine second;
    second.OpenStorage(dataDir.Path().string());
    StartGame(second);
    ASSERT_TRUE(RunToFirstScreen());
    RunUntil([] { return false; }, 6);
    EXPECT_EQ(Corvane::Models::Data::PlayerInventory::Instance().CoinsCount(), coins);
    EXPECT_EQ(ChapterGifts(), 0);
    ShutDown();
  }
}

}  // namespace

namespace {

class QuestBirdFlow : public GameScreenFlow {
 protected:
  using Settings = Corvane::Models::Data::Settings::Events::Quests::QuestGameEventSettings;
  static Settings& Quests() { return Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings; }
  static Corvane::Modules::Quests::QuestActivationButtonLogic& Bird() { return Quests().Logic().ActivationButton(); }
  // Opens the six-word level 152 (arm, ham, hem, per, harp, hamper) with the bird due
  // after its second word and gone after three more.
  bool OpenSixWords(bool tutorialDone) {
    Quests().Enabled = true;
    Quests().StartLevel = 1;
    Quests().WordsCountToShowQuestActivateButton = 2;
    Quests().WordsCountToHideQuestActivateButtonAfterShow = 3;
    // No overlay takes the swipes, and no firefly flies over the board at the start.
    MarkTutorialsDone();
    Corvane::Models::Data::PlayerInventory::Instance().SetHintCount(Corvane::Models::PlayerItem::Firefly, 0);
    // The first level's message is already up: a switch leaves it over the next
    // level, where it would take the first swipe.
    if (!CloseFirstLevelMessage()) return false;
    using Corvane::Tutorials::TutorialSetting;
    TutorialSetting::SetActivity(Corvane::Tutorials::TutorialType::QuestActivation, !tutorialDone);
    Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(152);
    Router().ShowGameScreen(nullptr, true);
    if (!RunUntil([&] { return Game()->IsScreenOpened() && Game()->CurrentLevelInfo()->LevelId() == 152; }))
      return false;
    Settle(3);  // the screen's start
    return true;
  }
  static int MissedActivations() {
    int missed = 0;
    for (const auto& e : Corvane::Modules::Analytics::AnalyticsHelper::SentEvents())
      if (e.name == "quests" && e.parameters.value("activation", "") == "False") ++missed;
    return missed;
  }
};

TEST_F(QuestBirdFlow, TheBirdComesAfterTheSecondWordAndLeavesAfterTheFifth) {
  ASSERT_TRUE(RunToGameScreen());
  ASSERT_TRUE(OpenSixWords(true));
  Swipe("arm");
  Settle(1);
  EXPECT_FALSE(Bird().QuestActivationButtonExist());
  Swipe("ham");
  Settle(1);
  ASSERT_EQ(Board()->GetUnguessedWordsCount(), 4);
  ASSERT_TRUE(Bird().QuestActivationButtonExist());
  EXPECT_TRUE(Bird().QuestActivationShowed());
  EXPECT_FALSE(Router().HasLockScreen());  // the tutorial is done: no lock for the flight
  for (const char* word : {"hem", "per"}) Swipe(word);
  Settle(1);
  EXPECT_TRUE(Bird().QuestActivationButtonExist());
  const int missed = MissedActivations();
  Swipe("harp");
  EXPECT_EQ(MissedActivations(), missed + 1);
  Settle(15);
  EXPECT_FALSE(Bird().QuestActivationButtonExist());
}

TEST_F(QuestBirdFlow, LeavingMidFlightFreesTheScreenAndTheReopenedLevelShowsTheBirdInItsPlace) {
  ASSERT_TRUE(RunToGameScreen());
  ASSERT_TRUE(OpenSixWords(false));
  Swipe("arm");
  Swipe("ham");
  Settle(0.5);
  ASSERT_TRUE(Bird().QuestActivationButtonExist());
  EXPECT_TRUE(Router().HasLockScreen());  // held for the quest tutorial during the flight
  auto birdTutorials = [] {
    const auto& requests = Corvane::Tutorials::TutorialsController::Instance()->Requests();
    return std::count(requests.begin(), requests.end(), Corvane::Tutorials::TutorialType::QuestActivation);
  };
  ASSERT_EQ(birdTutorials(), 0);

  // The lock takes the back key; the screen is closed by a switch.
  Router().ShowMainScreen(Corvane::Screens::MainScreenPanel::MainMenu, false);
  ASSERT_TRUE(RunUntil([] { return Current() == Screen::Main; }, 5));
  EXPECT_FALSE(Bird().QuestActivationButtonExist());
  EXPECT_FALSE(Router().HasLockScreen());
  EXPECT_EQ(birdTutorials(), 0);  // a bird gone before it landed asks for no tutorial

  Settle(2);
  PressPlay();
  ASSERT_TRUE(RunToGameScreen());
  ASSERT_TRUE(Bird().QuestActivationButtonExist());
  const auto stored = Bird().ButtonTransformData().GlobalPosition;
  const auto at = Bird().Bird()->GetTransform().Position();
  EXPECT_NEAR(at.x, stored.x, 1e-3);
  EXPECT_NEAR(at.y, stored.y, 1e-3);
}

}  // namespace

