#pragma once
// The game screen: one crossword level, from the router's opening of the screen
// until the player leaves it by the back key or completes the level.
//
// Open chooses the level (the router's requested one, else the player's unlocked
// simple level) and sets up the wheel; BeforeShow binds the board's and views'
// events, prepares the views, builds the board and the processors; Show starts the
// music, the tutorials, the automatic firefly and the start placement and lets the
// board's animation stream play. Every released swipe comes to OnWordSelected: a
// word already found, a crossword word, a wrong word or an extra word; the same
// wrong word tried twice in a row shows the "GameScreen.NoWord" toast.
//
// Completion: once every word is guessed the input is locked, the `Game` animation
// stream is let run out, the level is recorded, the main-menu events queued and
// reported, and 1 s later (2.5 s on a daily level) the level-complete dialog opens,
// behind which the router switches to the main screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "data/PlayerItem.h"
#include "game/SelectWordResult.h"
#include "game/alphabet/IGameAlphabetListener.h"
#include "game/processors/BaseGameProcessor.h"
#include "meta/roulette/ZavaruZuvudInfo.h"
#include "shell/MainScreenPanel.h"
#include "shell/screens/BaseScreenController.h"

namespace kiln {
class Button;
class RectTransform;
}  // namespace kiln

namespace Corvane::Dialogs {
class LockScreenDialogController;
}

namespace Corvane::Screens::Game {

class CurrentWordController;

namespace Crossword {
class CrosswordController;
class CrosswordCharacterController;
namespace Mechanics::Quests {
class BaseQuestCounterCrosswordMechanics;
}
}  // namespace Crossword
namespace Alphabet {
class GameAlphabetController;
}
namespace Hints {
class BaseHintController;
class HintPanelView;
class HintView;
}  // namespace Hints
namespace Views {
class ExtraWordsCauldronView;
class GameScreenView;
class LevelStatisticsView;
class GameScreenBannerView;
class GameScreenLocker;
}  // namespace Views

class GameScreenController : public Corvane::Screens::BaseScreenController, public Alphabet::IGameAlphabetListener {
 public:
  using LevelInfo = Corvane::Models::Data::LevelInfo;
  enum class GameState { Default = 0, Pause = 1, Complete = 2 };

  // The text key of the toast for a wrong word tried again; {0} is the word.
  static constexpr const char* kNoWordKey = "GameScreen.NoWord";
  static constexpr float kNoWordToastDuration = 1.5f;
  // From the end of the completion to the level-complete dialog.
  static constexpr float kLevelCompleteDialogDelay = 1.0f;
  static constexpr float kDailyLevelCompleteDialogDelay = 2.5f;
  // From the screen's show to the wheel's tutorial when no tutorial dialog opens.
  static constexpr float kAlphabetTutorialDelay = 0.1f;
  static constexpr const char* kLevelCompleteInterstitial = "FullscreenLevelComplete";

  // Scene fields.
  kiln::Ref<Crossword::CrosswordController> crosswordController;
  kiln::Ref<Alphabet::GameAlphabetController> alphabetController;
  kiln::Ref<Views::ExtraWordsCauldronView> extraWordsCauldronView;
  kiln::Ref<Views::GameScreenView> gameScreenView;
  kiln::Ref<Views::LevelStatisticsView> levelStatisticsView;
  kiln::Ref<Views::GameScreenBannerView> bannerView;
  kiln::Ref<Views::GameScreenLocker> gameScreenLocker;
  // The hint buttons (their Use bound while the screen shows) and the firefly panel.
  std::vector<kiln::Ref<Hints::HintView>> hintViews;
  kiln::Ref<Hints::HintPanelView> hintPanel;
  // The buttons bound to ShuffleAlphabet, OnDictionaryClick and OnExtraWordsClick.
  kiln::Ref<kiln::Button> shuffleButton;
  kiln::Ref<kiln::Button> dictionaryButton;
  kiln::Ref<kiln::Button> extraWordsButton;

  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Game; }

  void OnBack() override;
  void OnDialogClose(Corvane::Dialogs::BaseDialogController* dialog) override;

  // A released swipe: classified, then the wheel's tutorial, the processors, the
  // wrong-word counter with its toast, the result's sound and the report, in that
  // order. Returns the classification.
  SelectWordResult OnWordSelected(CurrentWordController& currentWordController) override;
  // The classification alone, with the board's, the row's and the cauldron's
  // reactions and the extra-word counter.
  SelectWordResult CheckSelectedWord(CurrentWordController& currentWordController);
  // The board completed a word from a hint.
  void OnWordAcceptedFromHint();

  // Hints. A hint that cannot be afforded opens the shop; one that opens no letter,
  // or reports that it used no hint, costs nothing.
  void UseHint(Corvane::Models::PlayerItem playerItem, bool free);
  // The settlement of one hint use once its controller has reported.
  void OnHintUsed(Corvane::Models::PlayerItem playerItem, bool free, bool success, int hintsUsed);
  void OnHintClick(Corvane::Models::PlayerItem playerItem);
  void OnZavaruZuvudClick();
  // A roulette bonus: the spin is spent, then hints (free, Amount of them) or coins
  // flying in on the `Game` stream; the None bonus grants and reports nothing.
  void OnApplyZavaruZuvud(const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& bonusInfo,
                          bool fromRewarded);

  // Buttons and cells.
  void ShuffleAlphabet();
  void OnDictionaryClick();
  void OnExtraWordsClick();
  void OnCrosswordCellClicked(Crossword::CrosswordCharacterController& cell);
  // The extra-words dialog's coin collection: pays one coin per extra word, flying
  // them from `spawn`, then calls `done` (at once when there is nothing to pay).
  void OnExtraWordsReceiveCoins(kiln::Transform* spawn, std::function<void()> done);
  void OnExtraWordsRewardedFinished();

  // Completion.
  void CheckGameState();
  void OnLevelComplete();
  void ShowLevelCompleteDialog(Corvane::Screens::MainScreenPanel mainScreenPanel);
  void GenerateGameEventsOnLevelComplete();
  void GenerateLevelCompleteGameEvent();
  void GenerateStarBoxGameEvent();
  void GenerateChaptersGameEvent();
  void GeneratePiggyBankGameEvent();
  void GenerateQuestsProgressGameEvent();
  void GenerateGameEventsOnBack();

  Views::ExtraWordsCauldronView* ExtraWordsCauldronView() const;
  Views::GameScreenView* GameScreenView() const;
  Hints::HintPanelView* HintPanel() const;
  kiln::RectTransform* GetCrosswordViewTransform() const;
  // A new list of the five quest counters bound to the board, in their order.
  std::vector<std::shared_ptr<Crossword::Mechanics::Quests::BaseQuestCounterCrosswordMechanics>> QuestCounters() const;
  // Some mechanic of the board is on its tutorial level.
  bool AnyMechanicOnTutorialLevel() const;
  // The processors of the current level, told about every swipe in list order.
  std::vector<std::unique_ptr<BaseGameProcessor>>& GameProcessors() { return gameProcessors_; }

  const std::shared_ptr<LevelInfo>& CurrentLevelInfo() const { return levelInfo_; }
  GameState CurrentGameState() const { return gameState_; }
  bool IsScreenOpened() const { return screenOpened_; }
  // The wrong word tried last (lower case, empty for none) and how many times in a row.
  const std::string& LastTriedWord() const { return lastTriedWord_; }
  int LastTriedWordCount() const { return lastTriedWordCount_; }

 protected:
  // Screen slots, in the router's order.
  void OnOpen() override;
  void OnBeforeShow() override;
  void OnShow() override;
  void OnBeforeHide() override;
  void Awake() override;
  // Forwards to the processors between BeforeShow and BeforeHide.
  void Update() override;

 private:
  void ClearLastTriedWord();
  void CountWrongWord(const std::string& selectedWord);
  void InitGameUi();
  void SetupCrossword();
  void SetupProcessors();
  void ShowTutorial();
  void ShowAlphabetTutorial();
  bool NeedShowDialogTutorial() const;
  bool NeedShowAnyTutorial() const;
  bool IsDailyLevel() const;

  // A hint under way; `finished` once its controller has reported.
  struct RunningHint {
    std::shared_ptr<Hints::BaseHintController> controller;
    std::shared_ptr<bool> finished;
  };

  std::shared_ptr<LevelInfo> levelInfo_;
  GameState gameState_ = GameState::Default;
  bool screenOpened_ = false;
  // Between BeforeShow and BeforeHide.
  bool processorsActive_ = false;
  std::string lastTriedWord_;
  int lastTriedWordCount_ = 0;
  std::vector<std::unique_ptr<BaseGameProcessor>> gameProcessors_;
  std::vector<RunningHint> runningHints_;
  kiln::Ref<Corvane::Dialogs::LockScreenDialogController> lockScreen_;
  kiln::Sequence alphabetTutorialDelay_;
  kiln::Sequence levelCompleteDelay_;

  // Bound in BeforeShow, dropped in BeforeHide.
  kiln::Subscription cellClick_;
  kiln::Subscription wordGuessed_;
  kiln::Subscription rouletteClick_;
  kiln::Subscription rouletteBonus_;
  kiln::Subscription beforeGameRunOut_;
  kiln::SubscriptionBag hintUses_;
  // From the last word until the `Game` stream has run out.
  kiln::Subscription gameRunOut_;
  // The buttons, for the screen's life.
  kiln::Subscription shuffleClick_;
  kiln::Subscription dictionaryClick_;
  kiln::Subscription extraWordsClick_;
  // Dialogs this screen opened.
  kiln::Subscription tutorialDialogClose_;
  kiln::Subscription extraWordsReceive_;
  kiln::Subscription extraWordsRewarded_;
  kiln::Subscription levelCompleteOpen_;
  kiln::Subscription levelCompleteClose_;
};

}  // namespace Corvane::Screens::Game
