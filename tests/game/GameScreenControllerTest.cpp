#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "analytics/AnalyticsController.h"
#include "data/ActualLanguageProvider.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenController.h"
#include "game/GameUiFixture.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/TutorialsController.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "foundation/jobs/JobManager.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/NotificationDialogController.h"

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::LevelsCache;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::SelectWordResult;
using Corvane::Screens::Game::Crossword::CharacterState;
using Corvane::Screens::Game::Crossword::CrosswordController;
using Corvane::Screens::Game::Views::ExtraWordsCauldronView;
using Corvane::Tutorials::TutorialType;
using Calls = std::vector<std::string>;

// The game screen's word check over a built-in level, played by simulated swipes.
class GameScreenControllerTest : public game_testing::GameUiTest {
 protected:
  GameScreenControllerTest() {
    engine.Scenes().Register("Dialogs", [](kiln::Scene& scene) {
      scene.CreateObject("DialogsManager")->AddComponent<Corvane::Dialogs::DialogsManager>()->dialogsPoolItems =
          Corvane::Dialogs::DialogTemplates::All();
    });
    engine.Scenes().LoadScene("Dialogs", kiln::LoadSceneMode::Additive);
    auto* jobs = Corvane::Utils::Jobs::JobManager::Instance();
    for (int i = 0; i < 200 && jobs->QueuedCount(Corvane::Utils::Jobs::JobListsNames::kLoadingGameScene) > 0; ++i)
      Frames(1);

    kiln::Transform* root = &canvas->GetTransform();
    auto* boardRect = kiln::CreateUIObject("Board", root);
    // Above the wheel's hit area (screen y 660 to 1260), which it must not cover.
    boardRect->SetSizeDelta({900, 560});
    boardRect->SetAnchoredPosition({0, 560});
    boardRect->GetGameObject().AddComponent<kiln::GridLayoutGroup>();
    board = boardRect->GetGameObject().AddComponent<CrosswordController>();
    auto* cauldronRect = kiln::CreateUIObject("Cauldron", root);
    cauldronRect->SetAnchoredPosition({-400, -500});
    cauldron = cauldronRect->GetGameObject().AddComponent<ExtraWordsCauldronView>();
    cauldronRect->GetGameObject().SetActive(false);
    screen = kiln::GameObject::Create("GameScreen", root)->AddComponent<GameScreenController>();
    screen->crosswordController = board;
    screen->alphabetController = wheel;
    screen->extraWordsCauldronView = cauldron;
    guessed = board->EventWordIsGuessed.Add([this] { ++wordsGuessed; });
    // Toasts are silent dialogs: they raise the open events, never the close one.
    toastOpened = Corvane::Dialogs::DialogsManager::Instance()->OnDialogOpenStart.Add(
        [this](Corvane::Dialogs::BaseDialogController* dialog) {
          auto* toast = dynamic_cast<Corvane::Dialogs::NotificationDialogController*>(dialog);
          if (!toast) return;
          auto it = toast->messages.find(Corvane::Dialogs::NotificationType::Simple);
          if (it != toast->messages.end() && it->second) toasts(it->second->GetText());
        });
  }
  ~GameScreenControllerTest() override { LevelsCache::ReleaseCache(); }

  // The built-in level of the language, on the board and the wheel, as the game
  // screen opens it.
  void Open(const std::string& language, int levelId) {
    Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(language);
    LevelsCache::ReleaseCache();
    level = std::make_shared<LevelInfo>(levelId, LevelInfo::LevelType::Simple);
    board->SetLevelInfo(level);
    ASSERT_TRUE(board->Setup(screen, {}, {}));
    wheel->Setup(level->Characters);
    wheel->SetGameAlphabetListener(screen);
    Frames(1);
  }

  // Swipes the word and lets every outcome animation run out.
  void Play(const std::string& word) {
    SwipeWord(word);
    Tick(0.5f);
    Tick(0.5f);
    Frames(2);
  }

  bool WordOpen(const std::string& word) {
    const auto* info = board->GetWordInfoBySelectedWord(word);
    if (!info || !info->IsGuessed) return false;
    auto cells = board->GetWordCharacterControllers(*info);
    return std::all_of(cells.begin(), cells.end(), [](auto& c) { return c && c->State() == CharacterState::Found; });
  }

  // The text of the toast opened last since the previous call, else empty.
  std::string Toast() {
    std::string last = toasts.calls.empty() ? "" : toasts.calls.back();
    toasts.Clear();
    return last;
  }

  // The last word-selection report's value.
  std::string LastReport() {
    std::string last;
    for (auto& e : Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackedEvents())
      if (e.Operation == "TrackSelectWord") last = e.Value;
    return last;
  }

  CrosswordController* board = nullptr;
  ExtraWordsCauldronView* cauldron = nullptr;
  GameScreenController* screen = nullptr;
  std::shared_ptr<LevelInfo> level;
  kiln::Subscription guessed, toastOpened;
  testing_support::Recorder toasts;
  int wordsGuessed = 0;
};

// en 141: sodas down the left column; dos, ads and sod across; sad down, every
// letter of it shared with dos, ads and sod.
TEST_F(GameScreenControllerTest, AnEnglishLevelIsPlayedToItsEndBySwipes) {
  Open("en", 141);
  ASSERT_EQ(level->Words.size(), 5u);

  Play("sodas");
  EXPECT_TRUE(WordOpen("sodas"));
  EXPECT_EQ(sounds.calls.back(), "WordSuccessFly:-1");
  EXPECT_EQ(LastReport(), "Simple 141 sodas Correct en 0");

  Play("dos");
  Play("ads");
  EXPECT_FALSE(WordOpen("sad"));
  const int before = wordsGuessed;
  // The last of sad's letters lands with sod: sad is accepted as well, with its own event.
  SwipeWord("sod");
  Tick(0.2f);
  EXPECT_FALSE(board->GetWordInfoBySelectedWord("sad")->IsGuessed);
  Tick(0.2f);
  EXPECT_TRUE(board->GetWordInfoBySelectedWord("sad")->IsGuessed);
  EXPECT_EQ(wordsGuessed, before + 2);
  Tick(1.0f);
  Frames(2);
  EXPECT_TRUE(WordOpen("sod"));
  EXPECT_TRUE(WordOpen("sad"));
  EXPECT_TRUE(board->IsAllWordsGuessed());

  // An extra word: counted, flown into the cauldron, which pulses when it lands.
  const int extra = PlayerInventory::Instance().ExtraWordsCount();
  SwipeWord("ado");
  EXPECT_EQ(PlayerInventory::Instance().ExtraWordsCount(), extra + 1);
  EXPECT_TRUE(cauldron->GetGameObject().ActiveSelf());
  EXPECT_EQ(cauldron->PulseCount(), 0);
  Tick(0.8f);
  Frames(1);
  EXPECT_EQ(cauldron->PulseCount(), 1);
  EXPECT_EQ(Corvane::Tutorials::TutorialsController::Instance()->Requests(),
            std::vector<TutorialType>{TutorialType::ExtraWordsCouldronButton});
  EXPECT_EQ(sounds.calls.back(), "WordBonus:-1");
  const auto dictionary = Corvane::Models::Data::PlayerGameProgress::Instance().GameDictionary();
  EXPECT_NE(std::find(dictionary.begin(), dictionary.end(), "ado"), dictionary.end());

  // Found again: an extra word pulses the cauldron, a crossword word does not.
  Play("ado");
  EXPECT_EQ(PlayerInventory::Instance().ExtraWordsCount(), extra + 1);
  EXPECT_EQ(cauldron->PulseCount(), 2);
  EXPECT_EQ(sounds.calls.back(), "WordAlreadyFound:-1");
  Play("sad");
  EXPECT_EQ(cauldron->PulseCount(), 2);
  EXPECT_EQ(LastReport(), "Simple 141 sad AlreadyFound en 0");
}

TEST_F(GameScreenControllerTest, TheSameWrongWordTwiceInARowShowsTheToastInUpperCase) {
  Open("en", 141);
  // Columns: swiped word -> the toast shown after it (empty: none).
  const std::vector<std::pair<std::string, std::string>> swipes = {
      {"oda", ""},
      {"oda", "The word ODA is not in this puzzle"},
      {"oda", ""},  // counts 1 again
      {"oda", "The word ODA is not in this puzzle"},
      {"das", ""},
      {"aos", ""},  // two different wrong words
      {"aos", "The word AOS is not in this puzzle"},
      {"das", ""},
      {"ado", ""},  // an extra word clears the counter
      {"das", ""},
  };
  for (const auto& [word, toast] : swipes) {
    Play(word);
    EXPECT_EQ(Toast(), toast) << word;
    if (word != "ado") EXPECT_EQ(sounds.calls.back(), "WordFailed:-1") << word;
  }
  EXPECT_EQ(screen->LastTriedWord(), "das");
  EXPECT_EQ(screen->LastTriedWordCount(), 1);
}

// ru 0: лот down the left column, тол across the bottom row.
TEST_F(GameScreenControllerTest, ARussianLevelIsPlayedBySwipesAndTwoLettersAreNeverAnExtraWord) {
  Open("ru", 0);
  ASSERT_EQ(level->Words.size(), 2u);
  // Even a listed two-letter word is wrong.
  LevelsCache::Dictionary().Insert("от");
  const int extra = PlayerInventory::Instance().ExtraWordsCount();
  Play("от");
  EXPECT_EQ(PlayerInventory::Instance().ExtraWordsCount(), extra);
  EXPECT_EQ(LastReport(), "Simple 0 от Wrong ru 0");
  Play("от");
  EXPECT_EQ(Toast(), "В этом кроссворде нет слова ОТ");

  Play("лот");
  Play("отл");
  EXPECT_EQ(PlayerInventory::Instance().ExtraWordsCount(), extra + 1);
  Play("тол");
  EXPECT_TRUE(WordOpen("лот"));
  EXPECT_TRUE(WordOpen("тол"));
  EXPECT_TRUE(board->IsAllWordsGuessed());
}

}  // namespace
