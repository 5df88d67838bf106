// The hint kinds on a running game screen: the buttons with their badges taken by
// real taps, each kind's choice of letters on a table of boards, the report the
// payment reads (result, hints used) and what it pays, the kWand's handlers, and the
// hint settings' check of a downloaded file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/crossword/mechanics/CursedWordCrosswordsMechanics.h"
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/alphabet/TutorialCursor.h"
#include "game/hints/FireflyHintController.h"
#include "game/hints/HintControllerFactory.h"
#include "game/hints/HintPanelView.h"
#include "game/hints/HintView.h"
#include "game/views/GameScreenLocker.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::WordInfo;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::Crossword::CharacterState;
using Corvane::Screens::Game::Crossword::CrosswordCharacterController;
using Corvane::Screens::Game::Crossword::CrosswordController;
using Corvane::Screens::Game::Hints::HintControllerFactory;
using Corvane::Screens::Game::Hints::HintView;

// One word of a test level: text, row, column, horizontal.
struct W {
  std::string word;
  int row, column;
  bool horizontal;
};

class Hints : public testing_support::GameStartTest {
 protected:
  void SetUp() override {
    StartGame();
    MarkTutorialsDone();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(RunUntil([this] { return Game() && Game()->IsScreenOpened(); }));
  }
  void TearDown() override {
    kiln::Input::Reset();
    GameStartTest::TearDown();
  }
  static GameScreenController* Game() {
    auto& screens = ScreensRouter::Instance()->Screens;
    auto it = screens.find(Screen::Game);
    return it == screens.end() ? nullptr : dynamic_cast<GameScreenController*>(it->second.Get());
  }
  static CrosswordController* Board() { return Game()->crosswordController.Get(); }
  // Opens the game screen afresh on that unlocked level.
  static bool OpenFresh(int levelId) {
    PlayerGameProgress::Instance().UnlockedLevelId(levelId);
    PlayerGameProgress::Instance().CrosswordState("");
    ScreensRouter::Instance()->ShowGameScreen(nullptr, true);
    return RunUntil([levelId] { return Game()->IsScreenOpened() && Game()->CurrentLevelInfo()->LevelId() == levelId; });
  }
  // Sets the board up on a level of our own (no configured mechanic, coin words on).
  static void ShowOwnLevel(int rows, int columns, const std::vector<W>& words) {
    GameSettings::Instance().MechanicsSettings.Mechanics.clear();
    kiln::Json list = kiln::Json::array();
    for (const W& w : words) list.push_back({{"w", w.word}, {"p", {w.row, w.column}}, {"h", w.horizontal}});
    auto level = std::make_shared<Corvane::Models::Data::LevelInfo>(50, Corvane::Models::Data::LevelInfo::LevelType::Simple);
    level->Size = {rows, columns};
    std::vector<WordInfo> infos;
    for (const auto& object : list) infos.emplace_back(object);
    level->UpdateLevelInfo(std::move(infos), {});
    PlayerGameProgress::Instance().CrosswordState("");
    Board()->SetLevelInfo(level);
    ASSERT_TRUE(Board()->Setup(Game(), {std::make_shared<Corvane::Screens::Game::Crossword::Mechanics::CoinWordsCrosswordsMechanics>(Board())}, {}));
  }
  static HintView* Button(PlayerItem item) {
    for (auto& view : Game()->hintViews)
      if (view && view->playerItem == item) return view.Get();
    return nullptr;
  }
  // Runs one use of the kind and returns its report.
  static std::pair<bool, int> Use(PlayerItem item) {
    std::optional<std::pair<bool, int>> report;
    auto controller = HintControllerFactory::Instance().GetHintController(item, *Game());
    controller->ShowHint([&report](bool result, int used) { report = {result, used}; });
    return report.value_or(std::pair{false, -1});
  }
  // cats across and cow down from the same first letter, reopened from a stored
  // crossword with these open positions (neither word found).
  static void ReopenCatsAndCow(const std::string& cats, const std::string& cow) {
    ShowOwnLevel(3, 4, {{"cats", 0, 0, true}, {"cow", 0, 0, false}});
    PlayerGameProgress::Instance().CrosswordState(
        R"({"LevelId":50,"Locale":"en","Words":[{"Word":"cats","IsGuessed":false,"HintPositions":)" + cats +
        R"(},{"Word":"cow","IsGuessed":false,"HintPositions":)" + cow + R"(}],"AlreadyFoundWords":[]})");
    ASSERT_TRUE(Board()->Setup(Game(), {}, {}));
  }
  static void Open(CrosswordCharacterController& cell) {
    Board()->AddHint(cell, false, false);
    Board()->OnCellHintedAnimation(cell, true);
    cell.PlayShowHintAnimation(0, true);
  }
  static CrosswordCharacterController& Cell(int r, int c) { return *Board()->Cells()[r][c]; }
};

TEST_F(Hints, TheButtonsShowTheirBadgesAndATappedLightningOpensALetterAndIsPaid) {
  auto& inventory = PlayerInventory::Instance();
  inventory.SetHintCount(PlayerItem::Lightning, 1);
  inventory.SetHintCount(PlayerItem::Firefly, 0);
  // Lightning unlocks at level 8, the kRocket at 15 and the kWand at 25.
  ASSERT_TRUE(OpenFresh(10));
  ASSERT_EQ(Game()->hintViews.size(), 3u);
  HintView* kLightning = Button(PlayerItem::Lightning);
  ASSERT_NE(kLightning, nullptr);
  EXPECT_TRUE(kLightning->contentView->ActiveInHierarchy());
  EXPECT_TRUE(kLightning->hintCountPanel->ActiveSelf());
  EXPECT_EQ(kLightning->hintCountText->GetText(), "1");
  EXPECT_FALSE(kLightning->hintCostPanel->ActiveSelf());
  EXPECT_FALSE(Button(PlayerItem::Rocket)->contentView->ActiveSelf());
  EXPECT_FALSE(Button(PlayerItem::Wand)->contentView->ActiveSelf());

  const int coins = inventory.CoinsCount();
  TapMiddle(*kLightning);
  engine.RunFor(1.0);
  const auto& cells = Board()->CharacterCellsList();
  EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c->State() == CharacterState::Hinted; }),
            1);
  EXPECT_EQ(inventory.HintCount(PlayerItem::Lightning), 0);
  EXPECT_EQ(inventory.CoinsCount() >= coins, true);  // a coin letter may have paid
  EXPECT_FALSE(kLightning->hintCountPanel->ActiveSelf());
  EXPECT_TRUE(kLightning->hintCostPanel->ActiveSelf());
  EXPECT_EQ(kLightning->hintCostText->GetText(), "80");
  // A locked button takes the tap but raises nothing.
  const auto before = Board()->GetLevelInfo()->Words;
  TapMiddle(*Button(PlayerItem::Rocket));
  engine.RunFor(0.5);
  EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const auto& c) { return c->State() == CharacterState::Hinted; }),
            1);
}

TEST_F(Hints, TheLightningOpensTheSmallestFirstClosedPositionShortestWordsFirst) {
  // cat on row 0, sheep on row 2.
  const std::vector<W> words = {{"sheep", 2, 0, true}, {"cat", 0, 0, true}};
  ShowOwnLevel(3, 5, words);
  EXPECT_EQ(Use(PlayerItem::Lightning), (std::pair{true, 1}));
  EXPECT_EQ(Cell(0, 0).State(), CharacterState::Hinted);  // c of cat
  EXPECT_EQ(Cell(2, 0).State(), CharacterState::Default);

  ShowOwnLevel(3, 5, words);
  Open(Cell(0, 0));
  Open(Cell(0, 1));
  EXPECT_EQ(Use(PlayerItem::Lightning), (std::pair{true, 1}));
  EXPECT_EQ(Cell(2, 0).State(), CharacterState::Hinted);  // s of sheep: position 0 beats 2
  EXPECT_EQ(Cell(0, 2).State(), CharacterState::Default);

  // With nothing left to open: (false, 0).
  ShowOwnLevel(1, 3, {{"cat", 0, 0, true}});
  for (int c = 0; c < 3; ++c) Open(Cell(0, c));
  EXPECT_EQ(Use(PlayerItem::Lightning), (std::pair{false, 0}));
}

TEST_F(Hints, TheLightningSkipsAFirstClosedLetterThatMayNotBeOpenedForTheNextOne) {
  // A stored crossword whose cow does not know that its first letter (shared with
  // cats) is open: that letter may not be opened again, so cow's next letter is its
  // candidate, and cow, the shorter word, wins.
  ReopenCatsAndCow("[0]", "[]");
  ASSERT_EQ(Cell(0, 0).State(), CharacterState::Hinted);
  EXPECT_EQ(Use(PlayerItem::Lightning), (std::pair{true, 1}));
  EXPECT_EQ(Cell(1, 0).State(), CharacterState::Hinted);  // o of cow
  EXPECT_EQ(Cell(0, 1).State(), CharacterState::Default);
}

TEST_F(Hints, ALightningWithWordsLeftButNoLetterThatMayBeOpenedShowsItsToastAndReportsFalse) {
  // cow still lacks its first letter, whose cell cats has opened.
  ReopenCatsAndCow("[0,1,2,3]", "[1,2]");
  ASSERT_EQ(kiln::FindObjectOfType<Corvane::Dialogs::NotificationDialogController>(), nullptr);
  EXPECT_EQ(Use(PlayerItem::Lightning), (std::pair{false, 0}));
  engine.RunFor(0.2);
  auto* toast = kiln::FindObjectOfType<Corvane::Dialogs::NotificationDialogController>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->messages.at(Corvane::Dialogs::NotificationType::Simple)->GetText(),
            "This hint can't be used right now");
}

TEST_F(Hints, ARocketOpensEveryOpenableLetterUpToFiveForOneRocket) {
  ShowOwnLevel(1, 3, {{"cat", 0, 0, true}});
  Open(Cell(0, 0));
  EXPECT_EQ(Use(PlayerItem::Rocket), (std::pair{true, 1}));
  EXPECT_EQ(Cell(0, 1).State(), CharacterState::Hinted);
  EXPECT_EQ(Cell(0, 2).State(), CharacterState::Hinted);
  engine.RunFor(3);
  EXPECT_TRUE(Board()->IsAllWordsGuessed());
  EXPECT_EQ(Use(PlayerItem::Rocket), (std::pair{false, 0}));
}

TEST_F(Hints, AFireflyWithOneOwnedAndACapOfThreeOpensTheFirstSingleCrossingWordOnly) {
  auto* firefly = const_cast<Corvane::Models::Data::Settings::HintInfo*>(
      GameSettings::Instance().HintsSettings.GetHintSettings(PlayerItem::Firefly));
  ASSERT_NE(firefly, nullptr);
  firefly->HintsCountUsedAtTime = 3;
  PlayerInventory::Instance().SetHintCount(PlayerItem::Firefly, 1);
  // cat across the top, each of cow, ant and tea down from one of its letters: the
  // three down words cross once each.
  ShowOwnLevel(3, 5, {{"cat", 0, 0, true}, {"cow", 0, 0, false}, {"ant", 0, 1, false}, {"tea", 0, 2, false}});
  EXPECT_EQ(Use(PlayerItem::Firefly), (std::pair{true, 1}));
  const auto& levelWords = Board()->GetLevelInfo()->Words;
  std::vector<std::string> opened;
  for (const auto& w : levelWords)
    if (w.HintPositions.contains(0)) opened.push_back(w.Word());
  // cow's first letter is also cat's.
  EXPECT_EQ(opened, (std::vector<std::string>{"cat", "cow"}));
  // Its other letters carry a coin each.
  EXPECT_NE(Cell(1, 0).GetCrosswordMechanics(), Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::None);
  EXPECT_NE(Cell(2, 0).GetCrosswordMechanics(), Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::None);
}

// Columns: owned, cap -> words the last pass may show.
TEST_F(Hints, TheFireflysLastPassShowsNoMoreThanOwnedOrTheCapAndAUseThatOpensNothingReportsFalse) {
  // cat crosses cow and tea (it crosses twice, they once each), and dog and ant stand
  // alone: with three fireflies the passes find only cow and tea, so the last pass
  // adds the isolated words, and shows no more than may be used.
  ShowOwnLevel(7, 3, {{"cat", 0, 0, true}, {"cow", 0, 0, false}, {"tea", 0, 2, false}, {"dog", 4, 0, true},
                      {"ant", 6, 0, true}});
  const struct {
    int owned, cap;
    size_t words;
  } cases[] = {{3, 3, 3}, {5, 3, 3}, {3, 5, 3}, {5, 5, 4}, {2, 5, 2}};
  using Firefly = Corvane::Screens::Game::Hints::FireflyHintController;
  for (const auto& c : cases) {
    auto selection = Firefly::SelectWords(*Board(), c.owned, c.cap);
    EXPECT_TRUE(selection.found);
    EXPECT_EQ(selection.words.size(), c.words) << c.owned << " " << c.cap;
  }
  // Isolated words only: n is 0, nothing opens, and the use reports (false, 0).
  ShowOwnLevel(3, 3, {{"cat", 0, 0, true}, {"dog", 2, 0, true}});
  PlayerInventory::Instance().SetHintCount(PlayerItem::Firefly, 2);
  EXPECT_EQ(Use(PlayerItem::Firefly), (std::pair{false, 0}));
  EXPECT_EQ(PlayerInventory::Instance().HintCount(PlayerItem::Firefly), 2);
}

TEST_F(Hints, AWandTapOnAFoundCellEndsTheUseWithoutPayOrASubscriptionLeft) {
  ShowOwnLevel(1, 3, {{"cat", 0, 0, true}, });
  Board()->AcceptWord(&Board()->GetLevelInfo()->Words[0], false);
  ShowOwnLevel(3, 3, {{"cat", 0, 0, true}, {"dog", 2, 0, true}});
  Board()->AcceptWord(&Board()->GetLevelInfo()->Words[0], false);
  for (int c = 0; c < 3; ++c) Cell(0, c).PlayShowCharacterAnimation(0, false);
  Tick(1.0f / 60);
  const size_t before = Board()->CellClick.Count();
  std::optional<std::pair<bool, int>> report;
  auto controller = HintControllerFactory::Instance().GetHintController(PlayerItem::Wand, *Game());
  controller->ShowHint([&report](bool result, int used) { report = {result, used}; });
  EXPECT_EQ(Board()->CellClick.Count(), before + 1);
  EXPECT_TRUE(Game()->gameScreenLocker->IsScreenLocked());
  controller.reset();  // the handlers keep the use alive
  Cell(0, 1).OnClick();
  ASSERT_TRUE(report);
  EXPECT_EQ(*report, (std::pair{false, 0}));
  EXPECT_EQ(Board()->CellClick.Count(), before);
  // A tap on a closed cell opens it 0.9 s later and reports (true, 1).
  report.reset();
  controller = HintControllerFactory::Instance().GetHintController(PlayerItem::Wand, *Game());
  controller->ShowHint([&report](bool result, int used) { report = {result, used}; });
  engine.RunFor(0.5);
  Cell(2, 1).OnClick();
  EXPECT_EQ(report, (std::optional{std::pair{true, 1}}));
  EXPECT_EQ(Cell(2, 1).State(), CharacterState::Hinted);
  EXPECT_EQ(Board()->CellClick.Count(), before);
}

TEST_F(Hints, ADownloadedHintSettingsFileWithoutAFireflyEntryIsDeletedAndTheBuiltInValuesApply) {
  using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
  auto& settings = GameSettings::Instance().HintsSettings;
  RemoteConfigUtils::SaveFile("rl_hints_settings",
                              R"({"Hints":[{"PlayerItemType":"Lightning","HintPrice":1},{"PlayerItemType":"Rocket"},)"
                              R"({"PlayerItemType":"Wand"}]})");
  settings.Update();
  EXPECT_FALSE(RemoteConfigUtils::HasFile("rl_hints_settings"));
  ASSERT_NE(settings.GetHintSettings(PlayerItem::Firefly), nullptr);
  EXPECT_EQ(settings.GetHintSettings(PlayerItem::Lightning)->HintPrice, 80);
  EXPECT_TRUE(log.ContainsWarning("no entry for Firefly"));
}

}  // namespace

namespace {

using CursedWordOnScreen = Hints;
namespace M = Corvane::Screens::Game::Crossword::Mechanics;

TEST_F(CursedWordOnScreen, LeavingItsTutorialLevelByTheBackKeyLeavesNoWheelHandlerBehind) {
  PlayerInventory::Instance().SetHintCount(PlayerItem::Firefly, 0);
  GameSettings::Instance().MechanicsSettings.Mechanics = {{"CursedWord", 11, 0, 1, 1, {}}};
  // Level 11: aid, die, idea; the curse is created here, so this is its tutorial level.
  ASSERT_TRUE(OpenFresh(10));
  auto* curse = Board()->TryGetMechanics<M::CursedWordCrosswordsMechanics>();
  ASSERT_NE(curse, nullptr);
  ASSERT_TRUE(curse->IsTutorialLevelNow());
  ASSERT_NE(curse->CursedWord(), nullptr);
  // Find words other than the cursed one until the curse has moved and its hint shows.
  auto* wheel = Game()->alphabetController.Get();
  for (auto& word : Board()->GetLevelInfo()->Words) {
    if (!curse->CursedWord() || curse->IsSubscribed()) break;
    if (word.Word() != curse->CursedWord()->Word()) Board()->AcceptWord(&word, false);
  }
  ASSERT_TRUE(curse->IsSubscribed());
  EXPECT_TRUE(wheel->GetTutorialCursor()->IsRunning());

  kiln::Input::TapKey(kiln::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([] { return ScreensRouter::Instance()->CurrentScreen().Value() == Screen::Main; }));
  EXPECT_FALSE(curse->IsSubscribed());

  GameSettings::Instance().MechanicsSettings.Mechanics.clear();
  ASSERT_TRUE(OpenFresh(11));
  wheel->HideTutorial();
  wheel->OnWordSelected.Raise("aid");
  wheel->OnShuffleAnimationEnd.Raise();
  EXPECT_FALSE(wheel->GetTutorialCursor()->IsRunning());
}

}  // namespace

namespace {

using BuiltInMechanics = Hints;

// The built-in settings on the built-in English levels: a player meets every
// mechanic within the first 40 levels (coin words from the second).
TEST_F(BuiltInMechanics, TheBuiltInSettingsBringEveryMechanicWithinTheFirstFortyLevels) {
  GameSettings::Instance().MechanicsSettings.Update();
  CrosswordController* board = Board();
  ASSERT_EQ(GameSettings::Instance().MechanicsSettings.Mechanics.size(), 3u);
  std::map<std::string, int> first;
  for (int level = 1; level <= 40; ++level) {
    auto info = std::make_shared<Corvane::Models::Data::LevelInfo>(level - 1, Corvane::Models::Data::LevelInfo::LevelType::Simple);
    ASSERT_FALSE(info->Words.empty()) << level;
    board->SetLevelInfo(info);
    const std::vector<std::shared_ptr<M::Base::BaseConfiguredCrosswordMechanics>> configured{
        std::make_shared<M::TarotCardCrosswordMechanics>(board), std::make_shared<M::CoinMidasCrosswordMechanics>(board),
        std::make_shared<M::CursedWordCrosswordsMechanics>(board)};
    for (const auto& mechanic : configured)
      if (mechanic->IsAvailable()) first.emplace(kiln::EnumName(mechanic->GetCrosswordMechanics()), level);
    if (std::any_of(info->Words.begin(), info->Words.end(), [](const WordInfo& w) { return w.IsCoinWord; }))
      first.emplace("CoinWords", level);
  }
  EXPECT_EQ(first, (std::map<std::string, int>{{"CoinWords", 2}, {"TarotCard", 8}, {"CursedWord", 11}, {"CoinMidas", 26}}));
}

}  // namespace
