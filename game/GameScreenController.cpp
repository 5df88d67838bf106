/*
 * Runs one level on the game screen, from opening to the hand-over to the main screen. OnOpen
 * picks the level, OnBeforeShow subscribes to the views and sets up the board and the processors,
 * OnShow starts the tutorials and lets the Game animation stream run, and OnBeforeHide drops those
 * subscriptions. A selected word goes through OnWordSelected, which has CheckSelectedWord classify
 * it and then informs the processors, audio and analytics. Once the board is solved,
 * CheckGameState moves gameState_ to Complete, and OnLevelComplete records the progress before it
 * creates the main menu events and schedules the closing dialog.
 */
#include "game/GameScreenController.h"

#include <stdexcept>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/placements/Placements.h"
#include "commerce/store/PurchasesController.h"
#include "data/LevelInfo.h"
#include "data/LevelsCache.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Consts.h"
#include "foundation/effects/VfxType.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "foundation/localization/Localization.h"
#include "game/CurrentWordController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/CursedWordCrosswordsMechanics.h"
#include "game/crossword/mechanics/DailyLevelCrosswordMechanics.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"
#include "game/crossword/mechanics/quests/BaseQuestCounterCrosswordMechanics.h"
#include "game/views/DailyLevelHeaderView.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "game/dialogs/TutorialDialogController.h"
#include "game/hints/FireflyHintController.h"
#include "game/hints/HintControllerFactory.h"
#include "game/hints/HintPanelView.h"
#include "game/hints/HintView.h"
#include "game/processors/AttentionLastWordGameProcessor.h"
#include "game/processors/DeadlockHelpGameProcessor.h"
#include "game/tutorials/TutorialsController.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "game/views/GameScreenBannerView.h"
#include "game/views/GameScreenLocker.h"
#include "game/views/GameScreenView.h"
#include "game/views/LevelStatisticsView.h"
#include "game/views/ZavaruZuvudView.h"
#include "meta/mainmenu/ChapterMainMenuGameEvent.h"
#include "meta/mainmenu/LevelCompleteMainMenuGameEvent.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "meta/mainmenu/PiggyBankMainMenuGameEvent.h"
#include "meta/mainmenu/StarBoxMainMenuGameEvent.h"
#include "game/processors/QuestGameProcessor.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/rewards/ReceiveItemInfo.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "analytics/segmentation/Segment.h"
#include "online/CloudSaveManager.h"
#include "online/GameStateDataSynchronizer.h"
#include "online/server/ServerRequestManager.h"
#include "online/server/SetScoreRequest.h"
#include "shell/AnimationController.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Screens::Game {

namespace {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Dialogs::DialogsManager;
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::LevelsCache;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::Placements::PlacementType;
using Corvane::Modules::Placements::Placements;
using Corvane::Utils::Consts;
using Corvane::Utils::Animations::AnimationController;
using Corvane::Utils::Animations::AnimationStreamState;
using Corvane::Utils::Animations::AnimationStreamType;
using Corvane::Views::MainScreen::MainMenu::GameEvents::MainMenuGameEventManager;
using ResourceId = AnalyticsController::ResourceId;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudType;
using ResourceType = AnalyticsController::ResourceType;

void Play(AudioActionType action) { AudioController::Instance()->PlayAudioAction(action); }

AnalyticsController& Analytics() { return *AnalyticsController::Instance(); }

std::string Language() { return PlayerSystemSettings::LocaleName(); }

// Subscribes `action` to the next time the stream runs out and is empty; the
// subscription, kept in `token` by its owner, ends itself before the action runs.
kiln::Subscription WhenStreamRunsOut(AnimationStreamType stream, kiln::Subscription& token, std::function<void()> action) {
  return AnimationController::Instance().EventStreamRunOutAndEmpty.Add(
      [stream, &token, action = std::move(action)](AnimationStreamType ranOut) {
        // Both tests are needed: the event reports whichever stream ran out, and new animations
        // may have been queued in this one before the handler got its turn. In that case the
        // subscription stays and waits for the next run-out.
        if (ranOut != stream || AnimationController::Instance().HaveAnimationsInStream(stream)) return;
        // The action is copied to the stack first, because Reset ends the subscription that holds
        // this lambda and its captures; afterwards neither `action` nor `token` may be touched
        // here. With the token already free, the action may also store a new subscription in it.
        auto run = action;
        token.Reset();
        run();
      });
}

void SetInteractable(kiln::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

// ---- Scene fields and per frame ------------------------------------------------

Views::ExtraWordsCauldronView* GameScreenController::ExtraWordsCauldronView() const {
  return extraWordsCauldronView.Get();
}

Views::GameScreenView* GameScreenController::GameScreenView() const { return gameScreenView.Get(); }

Hints::HintPanelView* GameScreenController::HintPanel() const { return hintPanel.Get(); }

kiln::RectTransform* GameScreenController::GetCrosswordViewTransform() const {
  auto* board = crosswordController.Get();
  return board ? &board->GetRectTransform() : nullptr;
}

void GameScreenController::Awake() {
  if (auto* button = shuffleButton.Get()) shuffleClick_ = button->OnClick.Add([this] { ShuffleAlphabet(); });
  if (auto* button = dictionaryButton.Get()) dictionaryClick_ = button->OnClick.Add([this] { OnDictionaryClick(); });
  if (auto* button = extraWordsButton.Get())
    extraWordsClick_ = button->OnClick.Add([this] {
      // The cauldron reacts to the click first, then the dialog opens. A missing cauldron view
      // does not keep the dialog from opening.
      if (auto* cauldron = extraWordsCauldronView.Get()) cauldron->OnClick();
      OnExtraWordsClick();
    });
}

void GameScreenController::Update() {
  // True from the end of SetupProcessors until OnBeforeHide. The processor list itself outlives
  // the hiding, so without this flag the processors of a closed screen would still be updated.
  if (!processorsActive_) return;
  for (auto& processor : gameProcessors_)
    if (processor) processor->Update();
}

bool GameScreenController::IsDailyLevel() const {
  return levelInfo_ && levelInfo_->Type == LevelInfo::LevelType::DailyLevel;
}

// ---- Opening and showing -------------------------------------------------------

void GameScreenController::OnOpen() {
  // Animations queued in the Game stream while the screen is being prepared wait here until OnShow
  // makes the stream active again.
  AnimationController::Instance().SetStreamState(AnimationStreamType::Game, AnimationStreamState::Paused);
  gameState_ = GameState::Default;
  // Stays false until the last line of OnShow, so OnBack is refused while the screen is still
  // opening.
  screenOpened_ = false;
  // A level chosen through the router wins; with none set, the player gets the unlocked level as a
  // Simple one. levelInfo_ is non-null from here on, and OnBeforeShow and OnShow rely on that when
  // they dereference it.
  levelInfo_ = ScreensRouter::LevelInfo ? ScreensRouter::LevelInfo
                                        : std::make_shared<LevelInfo>(PlayerGameProgress::Instance().UnlockedLevelId(),
                                                                      LevelInfo::LevelType::Simple);
  if (auto* wheel = alphabetController.Get()) {
    wheel->Setup(levelInfo_->Characters);
    wheel->SetGameAlphabetListener(this);
  }
}

void GameScreenController::OnBeforeShow() {
  // The handlers registered from here on capture `this` without a weak reference, so their tokens
  // must be released when the screen hides. hintUses_ gathers one subscription per hint view,
  // hence the += here and the Clear() in OnBeforeHide; the other tokens hold one subscription
  // each.
  for (auto& view : hintViews)
    if (auto* hint = view.Get()) hintUses_ += hint->Use.Add([this](PlayerItem item) { OnHintClick(item); });
  if (auto* board = crosswordController.Get()) {
    cellClick_ = board->CellClick.Add([this](Crossword::CrosswordCharacterController& cell) { OnCrosswordCellClicked(cell); });
    wordGuessed_ = board->EventWordIsGuessed.Add([this] { CheckGameState(); });
  }
  if (auto* views = gameScreenView.Get())
    if (auto* roulette = views->ZavaruZuvudView())
      rouletteClick_ = roulette->EventClick.Add([this] { OnZavaruZuvudClick(); });
  rouletteBonus_ = ZavaruZuvudSettings::ApplyZavaruZuvud.Add(
      [this](const ZavaruZuvudInfo& bonusInfo, bool fromRewarded) { OnApplyZavaruZuvud(bonusInfo, fromRewarded); });

  // The order matters: InitGameUi switches views on and off, the forced rebuild then settles the
  // layout with the final set of visible views, and only after that is the board set up inside it.
  InitGameUi();
  if (auto* banner = bannerView.Get()) banner->Setup();
  if (auto* rect = kiln::GetRectTransform(GetGameObject())) kiln::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);

  SetupCrossword();
  SetupProcessors();
  Analytics().SetCurrentLevelId(levelInfo_->LevelId());
  Analytics().SetLanguage(Language());
}

void GameScreenController::InitGameUi() {
  if (auto* views = gameScreenView.Get()) {
    views->UpdateHeaderViews(*levelInfo_);
    views->UpdateGameViews(*levelInfo_);
  }
  SetInteractable(shuffleButton.Get(), true);
  // One condition drives both the cauldron and its button, so they appear together.
  // CheckSelectedWord also switches the cauldron on when an extra word is found during the level.
  const bool cauldronShown = PlayerInventory::Instance().IsExtraWordAvailable();
  if (auto* cauldron = extraWordsCauldronView.Get()) cauldron->GetGameObject().SetActive(cauldronShown);
  if (auto* button = extraWordsButton.Get()) button->GetGameObject().SetActive(cauldronShown);
  if (auto* statistics = levelStatisticsView.Get()) statistics->GetGameObject().SetActive(!IsDailyLevel());
  // Complete() jumps the hide animation to its end, so the panel starts out hidden instead of
  // sliding away in front of the player.
  if (auto* panel = hintPanel.Get()) panel->HidePanel().Complete();
}

void GameScreenController::SetupCrossword() {
  auto* board = crosswordController.Get();
  if (!board) return;
  // The board gets its level before the mechanics are built, since each of them is constructed
  // with a pointer to this board.
  board->SetLevelInfo(levelInfo_);
  namespace M = Crossword::Mechanics;
  Views::DailyLevelHeaderView* header = nullptr;
  if (auto* views = gameScreenView.Get()) header = views->dailyLevelHeaderView.Get();
  std::vector<Crossword::CrosswordController::MechanicsPtr> mechanics{
      std::make_shared<M::CoinWordsCrosswordsMechanics>(board),
      std::make_shared<M::DailyLevelCrosswordMechanics>(board, header)};
  // The quest counters join the plain mechanics, not the configured ones. They are created on
  // every showing whatever the quest settings say; only the QuestGameProcessor depends on the
  // Enabled flag.
  for (auto& counter : QuestCounters()) mechanics.push_back(counter);
  std::vector<Crossword::CrosswordController::ConfiguredMechanicsPtr> configured{
      std::make_shared<M::TarotCardCrosswordMechanics>(board), std::make_shared<M::CoinMidasCrosswordMechanics>(board),
      std::make_shared<M::CursedWordCrosswordsMechanics>(board)};

  auto& progress = PlayerGameProgress::Instance();
  // Daily and ordinary levels keep separate board states, so leaving one half solved does not
  // disturb the other. An empty string means that there is no saved board to resume.
  const std::string stored = IsDailyLevel() ? progress.DailyLevelCrosswordState() : progress.CrosswordState();
  if (stored.empty()) {
    // Without a saved board the level starts afresh, so records the mechanics kept from an earlier
    // level must go; with a saved board they belong to it and stay. The raw pointers are gathered
    // before both lists are moved into Setup, and the reset is done by the time the board receives
    // the mechanics.
    std::vector<Crossword::Mechanics::Base::BaseCrosswordMechanics*> all;
    for (auto& m : mechanics) all.push_back(m.get());
    for (auto& m : configured) all.push_back(m.get());
    for (auto* mechanic : all) M::MechanicsHelper::ResetLevelRecords(*mechanic);
  }
  board->Setup(this, std::move(mechanics), std::move(configured));
}

std::vector<std::shared_ptr<Crossword::Mechanics::Quests::BaseQuestCounterCrosswordMechanics>>
GameScreenController::QuestCounters() const {
  namespace Q = Crossword::Mechanics::Quests;
  // The board is not checked here. The call in SetupCrossword comes after its own null check, and
  // any other caller must do the same.
  auto* board = crosswordController.Get();
  return {std::make_shared<Q::OpenXLettersCounterCrosswordMechanics>(board),
          std::make_shared<Q::OpenXWordsCounterCrosswordMechanics>(board),
          std::make_shared<Q::OpenXWordsWithXLettersCounterCrosswordMechanics>(board),
          std::make_shared<Q::OpenXExtraWordsCounterCrosswordMechanics>(board),
          std::make_shared<Q::OpenStartOrEndXLettersCounterCrosswordMechanics>(board)};
}

// Reads the mechanics that SetupCrossword handed to the board, so it gives a useful answer only
// after OnBeforeShow. Without a board it returns false.
bool GameScreenController::AnyMechanicOnTutorialLevel() const {
  auto* board = crosswordController.Get();
  if (!board) return false;
  for (const auto& mechanic : board->Mechanics())
    if (Crossword::Mechanics::MechanicsHelper::IsTutorialLevel(*mechanic)) return true;
  return false;
}

void GameScreenController::SetupProcessors() {
  // The list is rebuilt on each showing, so no processor carries state over from the previous
  // level.
  gameProcessors_.clear();
  gameProcessors_.push_back(std::make_unique<AttentionLastWordGameProcessor>(this));
  gameProcessors_.push_back(std::make_unique<DeadlockHelpGameProcessor>(this));
  // Quest progress is processed on Simple levels only: a daily level gets just the first two
  // processors, even while the quest event is enabled.
  if (GameSettings::Instance().QuestGameEventSettings.Enabled && levelInfo_ &&
      levelInfo_->Type == LevelInfo::LevelType::Simple)
    gameProcessors_.push_back(std::make_unique<QuestGameProcessor>(this));
  // Each processor hears of the start before processorsActive_ is set, so none gets an Update
  // before its OnStartGameScreenShow.
  for (auto& processor : gameProcessors_) processor->OnStartGameScreenShow();
  processorsActive_ = true;
}

void GameScreenController::OnShow() {
  auto* audio = AudioController::Instance();
  audio->PlayBackgroundMusic(Corvane::Screens::Screen::Game);
  audio->PlayGameScreenAmbientMusic(GameSettings::Instance().ChaptersSettings.ChapterByLevel(levelInfo_->LevelId()));

  const bool mechanicsTutorial = AnyMechanicOnTutorialLevel();
  // The && keeps the daily tutorial from being requested on other levels. The call opens the
  // dialog as a side effect, and a null result means that no tutorial is on screen.
  const bool dailyTutorial = IsDailyLevel() && DialogsManager::Instance()->ShowDailyLevelTutorialDialog() != nullptr;
  // This must be worked out before ShowTutorial runs: ShowTutorial marks the level message as
  // shown, after which NeedShowDialogTutorial would answer false and a placement could open on top
  // of the tutorial.
  const bool tutorialDue = dailyTutorial || mechanicsTutorial || NeedShowAnyTutorial();

  for (auto& processor : gameProcessors_) processor->OnGameScreenShown();

  auto* board = crosswordController.Get();
  const auto state = board ? board->GetLevelInfoState() : Crossword::CrosswordController::LevelInfoState::Complete;
  auto& inventory = PlayerInventory::Instance();
  // The firefly starts by itself only on a fresh board. A reopened board, a daily level or a level
  // that teaches a mechanic is left alone.
  if (state == Crossword::CrosswordController::LevelInfoState::Start && !mechanicsTutorial && !IsDailyLevel() &&
      inventory.IsHintUnlocked(PlayerItem::Firefly)) {
    // An owned firefly is used at once and clears the zero-value flag. With none left, the panel
    // animation plays a single time and sets the flag, so later levels stay quiet until a level
    // starts with a firefly in stock again. For example, counts of 1, 0, 0 on three starts give a
    // use, an animation and nothing.
    if (inventory.HintCount(PlayerItem::Firefly) >= 1) {
      Hints::FireflyHintController::ZeroValueShowed(false);
      UseHint(PlayerItem::Firefly, false);
    } else if (!Hints::FireflyHintController::ZeroValueShowed()) {
      Hints::FireflyHintController::ZeroValueShowed(true);
      if (auto* panel = hintPanel.Get()) panel->PlayHintCountAttentionFullAnimation();
    }
  }

  auto& animations = AnimationController::Instance();
  // Tutorials wait for the animations that lead into the game, and input is locked meanwhile. The
  // lock is released after ShowTutorial, so the player cannot act between the last animation and
  // the tutorial.
  if (animations.HaveAnimationsInStream(AnimationStreamType::BeforeGame)) {
    ScreensRouter::Instance()->LockScreen();
    beforeGameRunOut_ = WhenStreamRunsOut(AnimationStreamType::BeforeGame, beforeGameRunOut_, [this] {
      ShowTutorial();
      ScreensRouter::Instance()->UnlockScreen();
    });
  } else {
    ShowTutorial();
  }

  if (board) board->OnShown();
  animations.SetStreamState(AnimationStreamType::Game, AnimationStreamState::Active);
  // Needed besides the EventWordIsGuessed handler: a board restored with all its words already
  // guessed gets no further guess to trigger the check.
  CheckGameState();

  if (!tutorialDue) {
    // The placement depends on how the board came up: a new start and a reopening have one each,
    // and any other state leaves it at None. A due tutorial skips the whole step.
    PlacementType placement = PlacementType::None;
    if (state == Crossword::CrosswordController::LevelInfoState::Start) placement = PlacementType::GameScreenLevelStart;
    if (state == Crossword::CrosswordController::LevelInfoState::Reopen) placement = PlacementType::GameScreenLevelReopen;
    Placements::Instance().Activate(placement);
  }
  if (auto* views = gameScreenView.Get()) views->OnShow(*levelInfo_);
  screenOpened_ = true;
}

bool GameScreenController::NeedShowDialogTutorial() const {
  return levelInfo_ && !levelInfo_->TutorialMessage.empty() &&
         !GameSettings::Instance().PlayerSystemSettings.IsLevelMessageTutorialShown(levelInfo_->LevelId());
}

// The level message is recorded as shown, but the alphabet tutorial has no such record: a level
// with that flag counts as due on every showing.
bool GameScreenController::NeedShowAnyTutorial() const {
  return NeedShowDialogTutorial() || (levelInfo_ && levelInfo_->IsAlphabetTutorialLevel);
}

void GameScreenController::ShowTutorial() {
  if (NeedShowDialogTutorial()) {
    // Recorded before the dialog is requested, so the message is not offered again even if the
    // dialog cannot be shown.
    GameSettings::Instance().PlayerSystemSettings.SetLevelMessageTutorialShown(levelInfo_->LevelId(), true);
    std::string text = levelInfo_->TutorialMessage;
    if (auto* localization = Extensions::Localization::Localization::Instance()->Controller())
      text = localization->Get(levelInfo_->TutorialMessage);
    // The two tutorials run one after the other: the alphabet tutorial follows when the message
    // dialog closes, or at once when no dialog came up.
    if (auto* dialog = DialogsManager::Instance()->ShowTutorialDialog(text)) {
      tutorialDialogClose_ = dialog->OnClose.Add([this](Corvane::Dialogs::BaseDialogController*) {
        tutorialDialogClose_.Reset();
        ShowAlphabetTutorial();
      });
      return;
    }
    ShowAlphabetTutorial();
    return;
  }
  // The delayed callback may fire after the screen is gone, so it holds a weak reference and tests
  // it. Storing the sequence in a member ties it to the screen and keeps it apart from
  // levelCompleteDelay_.
  kiln::Ref<GameScreenController> self = this;
  alphabetTutorialDelay_ = kiln::Tweening::NewSequence();
  alphabetTutorialDelay_.InsertCallback(kAlphabetTutorialDelay, [self] {
    if (auto* screen = self.Get()) screen->ShowAlphabetTutorial();
  });
}

void GameScreenController::ShowAlphabetTutorial() {
  if (!levelInfo_ || !levelInfo_->IsAlphabetTutorialLevel) return;
  auto* wheel = alphabetController.Get();
  auto* board = crosswordController.Get();
  // The wheel is given the first word still unguessed, or an empty string when all are found.
  // OnWordSelected makes the same call after each attempt, which moves the tutorial on to the next
  // word.
  if (wheel && board) wheel->ShowTutorial(board->GetFirstUnguessedWord().value_or(""), false);
}

// ---- Leaving ---------------------------------------------------------------------

void GameScreenController::OnBack() {
  // A solved level leaves through the closing dialog, so going back is refused from the moment
  // CheckGameState marks it Complete. Clearing screenOpened_ right after this makes a second press
  // during the transition do nothing.
  if (gameState_ == GameState::Complete || !screenOpened_) return;
  screenOpened_ = false;
  if (auto* locker = gameScreenLocker.Get()) locker->OnCancel();
  ScreensRouter::Instance()->ShowMainScreen(
      IsDailyLevel() ? Corvane::Screens::MainScreenPanel::DailyLevel : Corvane::Screens::MainScreenPanel::MainMenu,
      true);
  // Queued before ReadGameData, so the save manager reads the game data after any quest progress
  // event has been generated.
  GenerateGameEventsOnBack();
  Corvane::Modules::CloudSave::CloudSaveManager::Instance().ReadGameData();
  Play(AudioActionType::Back);
  AudioController::Instance()->TransitBackgroundMusic(AudioController::ScreenTransitionType::GameToMain);
  Placements::Instance().MarkAsReady(PlacementType::BackToMainScreenFromGameScreen);
  Analytics().TryTrackLevelTime(levelInfo_->Type, false);
  Analytics().TrackGameScreenOnBack();
  BaseScreenController::OnBack();
}

void GameScreenController::OnBeforeHide() {
  // Updates stop first, then the processors learn of the closing, and only then are the
  // subscriptions released. The list is kept until the next SetupProcessors clears it.
  processorsActive_ = false;
  for (auto& processor : gameProcessors_) processor->OnGameScreenClosed();
  cellClick_.Reset();
  wordGuessed_.Reset();
  rouletteClick_.Reset();
  rouletteBonus_.Reset();
  beforeGameRunOut_.Reset();
  hintUses_.Clear();
}

void GameScreenController::OnDialogClose(Corvane::Dialogs::BaseDialogController* dialog) {
  BaseScreenController::OnDialogClose(dialog);
  PlacementType placement = PlacementType::None;
  if (dialog && dialog->GetDialogType() == Corvane::Dialogs::DialogType::ZavaruZuvud)
    placement = PlacementType::GameScreenDideraClose;
  if (dialog && dialog->GetDialogType() == Corvane::Dialogs::DialogType::Shop &&
      !Corvane::Modules::Purchases::PurchasesController::Instance().IsPurchased())
    placement = PlacementType::GameScreenShopClose;
  auto* board = crosswordController.Get();
  // Placements belong to a level still in play: with every word guessed, nothing is activated here
  // and the completion flow takes over. A dialog of another type leaves the placement at None.
  if (board && board->GetUnguessedWordsCount() > 0) Placements::Instance().Activate(placement);

  auto* router = ScreensRouter::Instance();
  // The banner comes back only when the last dialog is gone and the router wants it. With two
  // dialogs stacked, closing the upper one leaves the banner as it is.
  if (DialogsManager::Instance()->HasActiveDialog() || !router->IsNeedShowedBanner) return;
  auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
  auto* banner = ads->Banner();
  auto* bannerPlacement = ads->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen);
  if (banner && bannerPlacement) banner->Show(*bannerPlacement, ::Ads::AdBannerPosition::None);
}

// ---- Hints -----------------------------------------------------------------------

void GameScreenController::UseHint(PlayerItem playerItem, bool free) {
  auto* board = crosswordController.Get();
  // Checked before payment is considered, so a player is not sent to the shop for a hint that the
  // board has no use for.
  if (!board || !board->HasAvailableHint()) return;
  auto& inventory = PlayerInventory::Instance();
  const int owned = inventory.HintCount(playerItem);
  const auto* settings = GameSettings::Instance().HintsSettings.GetHintSettings(playerItem);
  const int price = settings ? settings->HintPrice : 0;
  // Owned hints are used before coins, and a free use skips the test. With a price of 100, no
  // hints and 80 coins the shop opens; with one hint, or with exactly 100 coins, the use goes
  // ahead. Nothing is deducted here: OnHintUsed does that once the hint reports success.
  if (!free && owned <= 0 && inventory.CoinsCount() < price) {
    Play(AudioActionType::Store);
    DialogsManager::Instance()->ShowShopDialog();
    return;
  }
  if (playerItem == PlayerItem::Wand)
    Corvane::Tutorials::TutorialsController::Instance()->SetEvent(Corvane::Tutorials::TutorialType::MagicWand);

  // Finished entries are dropped at the next use, not inside the callback, because there the
  // controller may still be running the code that called it.
  std::erase_if(runningHints_, [](const RunningHint& hint) { return *hint.finished; });
  RunningHint hint{Hints::HintControllerFactory::Instance().GetHintController(playerItem, *this), std::make_shared<bool>(false)};
  runningHints_.push_back(hint);
  kiln::Ref<GameScreenController> self = this;
  // The shared flag lets only the first report through, so a controller that calls back twice
  // cannot charge the player twice. It is captured by value and stays valid even when the screen
  // and its runningHints_ are gone.
  hint.controller->ShowHint([self, playerItem, free, finished = hint.finished](bool success, int hintsUsed) {
    if (*finished) return;
    *finished = true;
    if (auto* screen = self.Get()) screen->OnHintUsed(playerItem, free, success, hintsUsed);
  });
}

void GameScreenController::OnHintUsed(PlayerItem playerItem, bool free, bool success, int hintsUsed) {
  if (!success) return;
  auto& inventory = PlayerInventory::Instance();
  auto* board = crosswordController.Get();
  // An empty list for the case without a board, so the tracking call below has something to
  // receive. It is static because `mechanics` may refer to it after this statement.
  static const AnalyticsController::MechanicsList kNoMechanics;
  const auto& mechanics = board ? board->Mechanics() : kNoMechanics;
  if (!free && hintsUsed > 0) {
    AnalyticsController::HintSourceType hintSource;
    // Stock is read again now, at the time of payment. With none left, one price is taken in coins
    // whatever hintsUsed says; otherwise hintsUsed is deducted from the stock. For example, a
    // count of 3 with one hint used leaves 2, and a count of 0 with a price of 100 turns 250 coins
    // into 150.
    if (inventory.HintCount(playerItem) <= 0) {
      const auto* settings = GameSettings::Instance().HintsSettings.GetHintSettings(playerItem);
      const int price = settings ? settings->HintPrice : 0;
      inventory.CoinsCount(inventory.CoinsCount() - price);
      Analytics().TrackLevelSpendCoins(levelInfo_->Type, price);
      Analytics().TrackResourceSink(PlayerItem::Coins, price, ResourceType::GamePlay, ResourceId::Level);
      hintSource = AnalyticsController::HintSourceType::Bought;
    } else {
      inventory.SetHintCount(playerItem, inventory.HintCount(playerItem) - hintsUsed);
      Analytics().TrackResourceSink(playerItem, hintsUsed, ResourceType::GamePlay, ResourceId::Level);
      hintSource = AnalyticsController::HintSourceType::Accumulation;
    }
    // Runs after the deduction, so the coin count it reports is the balance left after the
    // payment.
    Analytics().TrackUseHintAdditional(inventory.CoinsCount(), levelInfo_->LevelId(), Language(), mechanics,
                                       hintSource, playerItem);
  } else if (!free) {
    // A use that reports success without having used a hint costs nothing.
    kiln::Log::Info("[GameScreenController] " + kiln::EnumName(playerItem) + " used no hint: nothing to pay");
  }
  // Reached by free and paid uses alike; only an unsuccessful use is left out of these two events.
  Analytics().TrackUseHint(levelInfo_->Type, Language(), levelInfo_->LevelId(), playerItem);
  Analytics().TrackDeadlockHintUse(levelInfo_->Type, playerItem);
}

void GameScreenController::OnHintClick(PlayerItem playerItem) {
  UseHint(playerItem, false);
  Play(AudioActionType::GameplayClick);
  // The processors hear of the click itself, even when UseHint opened the shop or found nothing to
  // reveal.
  for (auto& processor : gameProcessors_) processor->OnHintClick(playerItem);
}

void GameScreenController::OnZavaruZuvudClick() {
  for (auto& processor : gameProcessors_) processor->OnZavaruZuvudClick();
}

void GameScreenController::OnApplyZavaruZuvud(const ZavaruZuvudInfo& bonusInfo, bool fromRewarded) {
  // The spin counts as spent before the bonus is examined, so it is used up for None and for an
  // unknown type as well.
  GameSettings::Instance().ZavaruZuvudSettings.SpinSpent(fromRewarded);
  switch (bonusInfo.BonusType()) {
    case ZavaruZuvudType::LightningHint:
    case ZavaruZuvudType::RocketHint: {
      const PlayerItem item =
          bonusInfo.BonusType() == ZavaruZuvudType::LightningHint ? PlayerItem::Lightning : PlayerItem::Rocket;
      Analytics().TrackUseZavaruZuvud(levelInfo_->Type, Language(), levelInfo_->LevelId());
      Analytics().TrackResourceSource(item, bonusInfo.Amount, ResourceType::Reward, ResourceId::kDidera);
      // Each hint runs as its own free use, so stock and coins stay untouched. An Amount of 3
      // calls UseHint three times, and a call does nothing once the board has no available hint.
      for (int i = 0; i < bonusInfo.Amount; ++i) UseHint(item, true);
      break;
    }
    case ZavaruZuvudType::Coins: {
      kiln::Tween flight = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
          PlayerItem::Coins, kiln::Vector3{}, bonusInfo.Amount, Corvane::Views::VFX::VfxType::CollectItems, false,
          false);
      // Joined to the Game stream so that a level solved during the flight is completed only after
      // the coins have landed: CheckGameState waits for that stream. The coins themselves are
      // added below whether or not a flight started.
      if (flight.IsActive()) AnimationController::Instance().AddParallelAnimation(AnimationStreamType::Game, flight);
      PlayerInventory::Instance().AddCoinsSilence(bonusInfo.Amount);
      Analytics().TrackResourceSource(PlayerItem::Coins, bonusInfo.Amount, ResourceType::Reward, ResourceId::kDidera);
      break;
    }
    case ZavaruZuvudType::None:
      break;
    default:
      kiln::Log::Error("[GameScreenController] unknown roulette bonus " +
                       bonusInfo.Type + "; nothing granted");
      // Returns instead of breaking, so an unknown bonus is logged but not tracked as used. None
      // breaks and is still tracked.
      return;
  }
  Corvane::Modules::Analytics::AnalyticsHelper::GameScreen::TrackUseZavaruZuvud(levelInfo_->LevelId(), bonusInfo,
                                                                               Language(), fromRewarded);
}

// ---- Buttons and cells -----------------------------------------------------------

void GameScreenController::ShuffleAlphabet() {
  auto* wheel = alphabetController.Get();
  if (!wheel) return;
  const bool tutorialLevel = levelInfo_ && levelInfo_->IsAlphabetTutorialLevel;
  // The tutorial is taken off the wheel while the letters change places and is shown again from
  // the callback, once they have their new positions.
  if (tutorialLevel) wheel->HideTutorial();
  // The button stays disabled until the wheel reports the end of the shuffle, which keeps a second
  // shuffle from starting through it during the first.
  SetInteractable(shuffleButton.Get(), false);
  kiln::Ref<GameScreenController> self = this;
  wheel->ShuffleCharacters([self, tutorialLevel] {
    auto* screen = self.Get();
    if (!screen) return;
    SetInteractable(screen->shuffleButton.Get(), true);
    if (tutorialLevel) screen->ShowAlphabetTutorial();
  });
  Play(AudioActionType::Shuffle);
  Play(AudioActionType::ShuffleClick);
  for (auto& processor : gameProcessors_) processor->OnShuffleAlphabet();
}

void GameScreenController::OnDictionaryClick() {
  DialogsManager::Instance()->ShowDictionaryDialog();
  Play(AudioActionType::GameplayClick);
  if (levelInfo_) Analytics().TrackOpenDictionary(levelInfo_->Type, Language(), levelInfo_->LevelId());
}

void GameScreenController::OnCrosswordCellClicked(Crossword::CrosswordCharacterController& cell) {
  auto* locker = gameScreenLocker.Get();
  // Only a cell whose letter has been found opens the dictionary, and only while the level is in
  // play; the screen locker can veto it as well.
  if (gameState_ != GameState::Default || cell.State() != Crossword::CharacterState::Found) return;
  if (locker && locker->IsScreenLocked()) return;
  DialogsManager::Instance()->ShowDictionaryDialog();
}

void GameScreenController::OnExtraWordsClick() {
  if (auto* dialog = DialogsManager::Instance()->ShowExtraWordsDialog()) {
    // Each opening assigns both tokens anew, which replaces the subscriptions to the previous
    // dialog.
    extraWordsReceive_ = dialog->ReceiveCoins.Add(
        [this](kiln::Transform* spawn, std::function<void()> done) { OnExtraWordsReceiveCoins(spawn, std::move(done)); });
    extraWordsRewarded_ = dialog->RewardedFinished.Add([this] { OnExtraWordsRewardedFinished(); });
  }
  Play(AudioActionType::GameplayClick);
}

void GameScreenController::OnExtraWordsReceiveCoins(kiln::Transform* spawn, std::function<void()> done) {
  auto& inventory = PlayerInventory::Instance();
  // Each counted extra word pays one coin, so 7 words give 7 coins. If the rewarded video finished
  // first, OnExtraWordsRewardedFinished has already turned the count into 14, and 14 coins are
  // paid here.
  const int amount = inventory.ExtraWordsCount();
  if (amount <= 0) {
    if (done) done();
  } else {
    // The coins are granted before the flight begins, so an interrupted animation costs the player
    // nothing.
    inventory.AddCoinsSilence(amount);
    const kiln::Vector3 from = spawn ? spawn->Position() : kiln::Vector3{};
    kiln::Tween flight = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
        PlayerItem::Coins, from, amount, Corvane::Views::VFX::VfxType::CollectItems, false, false);
    // `done` is called in every branch: when the flight lands, at once if no flight started, or at
    // once if there was nothing to pay. The dialog can therefore rely on getting its answer.
    if (flight.IsActive())
      kiln::OnCompletion(flight, [done] {
        if (done) done();
      });
    else if (done)
      done();
    Analytics().TrackResourceSource(PlayerItem::Coins, amount, ResourceType::Reward, ResourceId::ExtraWords);
    Analytics().TrackExtraWordsGetClick();
  }
  // Cleared right away, not when the flight lands, so a second request during the flight finds 0
  // and pays nothing. The cauldron is refreshed afterwards because it has to show the emptied
  // count.
  inventory.ExtraWordsCount(0);
  if (auto* cauldron = extraWordsCauldronView.Get()) cauldron->UpdateViews();
  Analytics().SetExtraWordsCount(0);
}

void GameScreenController::OnExtraWordsRewardedFinished() {
  auto& inventory = PlayerInventory::Instance();
  // Doubles the stored count and grants no coins itself; the payout follows when the dialog raises
  // ReceiveCoins.
  inventory.ExtraWordsCount(inventory.ExtraWordsCount() * 2);
  Analytics().TrackExtraWordsDoubleClick();
}

// ---- Completion ------------------------------------------------------------------

void GameScreenController::CheckGameState() {
  auto* board = crosswordController.Get();
  // A level without words would count as solved at once: it never records anything.
  if (!board || !levelInfo_ || !levelInfo_->IsComplete() || !board->IsAllWordsGuessed() ||
      gameState_ == GameState::Complete)
    return;
  // Set before anything else happens, so a later call from a guessed word or from OnShow returns
  // at the test above and the level is completed only once. It also blocks OnBack and clicks on
  // cells.
  gameState_ = GameState::Complete;
  lockScreen_ = DialogsManager::Instance()->ShowLockScreenDialog();
  auto& animations = AnimationController::Instance();
  if (!animations.HaveAnimationsInStream(AnimationStreamType::Game)) {
    OnLevelComplete();
    return;
  }
  // The last word may still be animating. Completion waits for the Game stream to empty, while the
  // lock dialog opened above keeps the player from acting.
  gameRunOut_ = WhenStreamRunsOut(AnimationStreamType::Game, gameRunOut_, [this] { OnLevelComplete(); });
}

void GameScreenController::OnLevelComplete() {
  for (auto& processor : gameProcessors_) processor->OnLevelComplete();
  const bool daily = IsDailyLevel();
  // Must come before the events are generated: they read UnlockedLevelId as it stands after
  // completion, while levelInfo_ still describes the level just finished. A daily level passes
  // false and generates none of these events.
  PlayerGameProgress::Instance().LevelCompleted(!daily);
  if (!daily) GenerateGameEventsOnLevelComplete();
  GameSettings::Instance().RewardedCoinsButtonSettings.ResetRewardsPerLevelReceivedValue();
  Corvane::Modules::CloudSave::CloudSaveManager::Instance().ReadGameData();
  auto* board = crosswordController.Get();
  Analytics().TrackLevelState(levelInfo_->Type, Language(), levelInfo_->LevelId(),
                              Crossword::LevelInfoState::Complete, levelInfo_->LevelSource);
  static const AnalyticsController::MechanicsList kNoMechanics;
  Analytics().TrackCompleteLevel(levelInfo_->Type, Language(), levelInfo_->LevelId(),
                                 board ? board->Mechanics() : kNoMechanics, PlayerInventory::Instance().CoinsCount());
  // This only starts the delay and returns, so the score request, the dirty mark and the segment
  // update below are done before the dialog appears.
  ShowLevelCompleteDialog(daily ? Corvane::Screens::MainScreenPanel::DailyLevel
                                : Corvane::Screens::MainScreenPanel::MainMenu);
  Corvane::Modules::Online::Server::ServerRequestManager::Instance().SendRequest(
      std::make_shared<Corvane::Modules::Online::Server::SetScoreRequest>(
          Language(), PlayerGameProgress::Instance().UnlockedLevelId()));
  Corvane::Modules::Online::GameStateDataSynchronizer::Instance()->SetDirty();
  Corvane::Modules::Segmentation::Segment::Instance().UpdateSegments();
}

void GameScreenController::ShowLevelCompleteDialog(Corvane::Screens::MainScreenPanel mainScreenPanel) {
  kiln::Ref<GameScreenController> self = this;
  const float delay = IsDailyLevel() ? kDailyLevelCompleteDialogDelay : kLevelCompleteDialogDelay;
  levelCompleteDelay_ = kiln::Tweening::NewSequence();
  // Everything in here runs after the delay, when the screen may already be gone; hence the weak
  // reference, which is also tested again in each nested handler.
  levelCompleteDelay_.InsertCallback(delay, [self, mainScreenPanel] {
    auto* screen = self.Get();
    if (!screen) return;
    AudioController::Instance()->TransitBackgroundMusic(AudioController::ScreenTransitionType::LevelComplete);
    auto* dialog = DialogsManager::Instance()->ShowLevelCompleteDialog();
    // Runs when the dialog has opened, so the switch to the main screen happens behind it. The
    // lock is released only at this point, which leaves no gap in which the solved board would
    // accept input.
    auto onOpened = [self, mainScreenPanel] {
      auto* screen = self.Get();
      if (!screen) return;
      if (auto* lock = screen->lockScreen_.Get()) lock->CloseDialog();
      screen->lockScreen_.Reset();
      DialogsManager::Instance()->TryCloseNotification();
      ScreensRouter::Instance()->ShowMainScreen(mainScreenPanel, false);
    };
    if (dialog) {
      screen->levelCompleteOpen_ = dialog->OnOpen.Add([self, onOpened](Corvane::Dialogs::BaseDialogController*) {
        auto opened = onOpened;  // the handler goes with its token
        if (auto* s = self.Get()) s->levelCompleteOpen_.Reset();
        opened();
      });
      // The router hears of the close through OnLoadingDialogClosed; the branch without a dialog
      // makes the same call itself, so the router is told in both cases.
      screen->levelCompleteClose_ = dialog->OnClose.Add([self](Corvane::Dialogs::BaseDialogController*) {
        if (auto* s = self.Get()) s->levelCompleteClose_.Reset();
        ScreensRouter::Instance()->OnLoadingDialogClosed();
      });
    } else {
      // Without the dialog nothing would ever release the lock: return at once.
      kiln::Log::Error("[GameScreenController] no level-complete dialog; returning to the main screen");
      onOpened();
      ScreensRouter::Instance()->OnLoadingDialogClosed();
    }
    auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
    if (auto* banner = ads->Banner()) banner->Hide();
    if (auto* interstitial = ads->Interstitial()) interstitial->Show(ads->GetPlacement(kLevelCompleteInterstitial));
    // The board is told last, after the dialog has been requested and the advertising calls have
    // been made.
    if (auto* board = screen->crosswordController.Get()) board->OnLevelComplete();
  });
}

void GameScreenController::GenerateGameEventsOnLevelComplete() {
  GenerateLevelCompleteGameEvent();
  GenerateStarBoxGameEvent();
  GenerateChaptersGameEvent();
  GeneratePiggyBankGameEvent();
  // Asked for its record of the session's open attempt, not for the answer.
  (void)Corvane::Dialogs::WelcomeGiftDialogController::IsDialogAvailable();
  GenerateQuestsProgressGameEvent();
}

void GameScreenController::GenerateLevelCompleteGameEvent() {
  // Read after LevelCompleted has run, so the pair is the new unlocked level and the one before
  // it: with 13 unlocked, the event carries 13 and 12.
  const int unlocked = PlayerGameProgress::Instance().UnlockedLevelId();
  MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<Corvane::Views::MainScreen::MainMenu::GameEvents::LevelCompleteMainMenuGameEvent>(unlocked,
                                                                                                        unlocked - 1));
}

void GameScreenController::GenerateStarBoxGameEvent() {
  auto& inventory = PlayerInventory::Instance();
  const int previous = inventory.StarBoxEventStars();
  // One star per completed ordinary level. The event gets the new count first and the old one
  // second: 5 stars become 6, and the event carries 6 and 5.
  inventory.StarBoxEventStars(previous + 1);
  MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<Corvane::Views::MainScreen::MainMenu::GameEvents::StarBoxMainMenuGameEvent>(previous + 1,
                                                                                                  previous));
}

void GameScreenController::GenerateChaptersGameEvent() {
  const auto& chapters = GameSettings::Instance().ChaptersSettings;
  const int previous = chapters.ChapterByLevel(levelInfo_->LevelId());
  const int current = chapters.ChapterByLevel(PlayerGameProgress::Instance().UnlockedLevelId());
  // Most useful to read with numbers: if level 20 lies in chapter 2 and the newly unlocked level
  // 21 in chapter 3, the event carries 3 and 2, and chapter 2 is tracked as complete. Inside one
  // chapter both lookups agree and nothing happens.
  if (previous >= current) return;
  MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<Corvane::Views::MainScreen::MainMenu::GameEvents::ChapterMainMenuGameEvent>(current, previous));
  Analytics().TrackChapterComplete(previous);
  // The gift is stored with the level that earned it; the main menu's ceremony only
  // shows it, so quitting before the menu neither loses nor repeats it.
  if (const auto* chapter = chapters.Chapter(current); chapter && chapter->CoinsGift > 0)
    Corvane::Modules::Rewards::ReceiveItemInfo(Corvane::Models::PlayerItem::Coins, chapter->CoinsGift, false)
        .StoreItemToInventory(Corvane::Modules::Analytics::AnalyticsController::ResourceId::Chapter, true);
}

void GameScreenController::GeneratePiggyBankGameEvent() {
  auto& settings = GameSettings::Instance().PiggyBankGameEventSettings;
  if (!settings.IsAvailable(levelInfo_->LevelId())) return;
  auto& inventory = PlayerInventory::Instance();
  const int old = inventory.PiggyBankCoinsCount();
  const int reward = settings.CoinsRewardByLevelOfActivatedConfig();
  inventory.PiggyBankCoinsCount(old + reward);
  // The count is read back instead of being taken as old + reward, so the tests below work with
  // what the inventory really holds.
  const int stored = inventory.PiggyBankCoinsCount();
  MainMenuGameEventManager::Instance().AddGameEvent(
      std::make_shared<Corvane::Views::MainScreen::MainMenu::GameEvents::PiggyBankMainMenuGameEvent>(
          old, reward, old >= settings.MaxCoins()));
  // The thresholds are reported only on the level that crosses them. With a minimum of 100, going
  // from 90 to 110 tracks it; going from 110 to 130 does not. A single reward can cross both, and
  // an unchanged count crosses neither.
  if (stored == old) return;
  if (old < settings.MinCoins() && settings.MinCoins() <= stored) Analytics().TrackPiggyBankOnMinValue();
  if (old < settings.MaxCoins() && settings.MaxCoins() <= stored) Analytics().TrackPiggyBankOnMaxValue();
}

void GameScreenController::GenerateQuestsProgressGameEvent() {
  GameSettings::Instance().QuestGameEventSettings.Logic().GenerateQuestsProgressGameEvent(false);
}

void GameScreenController::GenerateGameEventsOnBack() {
  // Leaving an unfinished level creates a quest event only when the current quest is already
  // complete, whereas a completed ordinary level always asks the quest logic for one.
  if (GameSettings::Instance().QuestGameEventSettings.Logic().CurrentQuestCompleted()) GenerateQuestsProgressGameEvent();
}

// ---- Word check ------------------------------------------------------------------

void GameScreenController::OnWordAcceptedFromHint() {
  for (auto& processor : gameProcessors_)
    if (processor) processor->OnWordAcceptedFromHint();
}

// The tests run in a fixed order: already found, crossword word, dictionary word. Since the
// crossword comes before the dictionary, a board word is accepted even if the dictionary does not
// list it, and a repeated word is never counted again as an extra word.
SelectWordResult GameScreenController::CheckSelectedWord(CurrentWordController& currentWordController) {
  Crossword::CrosswordController* board = crosswordController.Get();
  Views::ExtraWordsCauldronView* cauldron = extraWordsCauldronView.Get();
  const std::string word = kiln::Text::ToLower(currentWordController.SelectedWord());

  if (board && board->IsWordAlreadyFound(word)) {
    currentWordController.ReleaseCharacters(SelectWordResult::AlreadyFound);
    // A word found before that is no crossword word was an extra word.
    if (!board->ShowAlreadyFoundedWord(word) && cauldron) cauldron->PlayPulseAnimation();
    return SelectWordResult::AlreadyFound;
  }
  // On success the board has been given the controller with its letters, so they are not released
  // here as they are in the other outcomes.
  if (board && board->OnWordSelected(currentWordController)) return SelectWordResult::Correct;
  // The length is counted in UTF-16 units, not bytes, so a letter such as é counts as one although
  // it takes two bytes in UTF-8. The short-word test comes first and spares the dictionary lookup.
  if (kiln::Text::Utf16Length(word) < static_cast<size_t>(Consts::kMinExtraWordLength) ||
      !LevelsCache::IsWordInDictionary(word)) {
    currentWordController.ReleaseCharacters(SelectWordResult::Wrong);
    return SelectWordResult::Wrong;
  }

  if (board) board->OnExtraWordFound(word);
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.ExtraWordsCount(inventory.ExtraWordsCount() + 1);
  if (cauldron) {
    cauldron->GetGameObject().SetActive(true);
    // The letters need time to reach the cauldron, and its view may be gone by then, so the
    // callback holds a weak reference. The tutorial event is raised either way.
    kiln::Ref<Views::ExtraWordsCauldronView> target = cauldron;
    currentWordController.CollectExtraWord(cauldron->RectTransform(), [target] {
      if (target) target->PlayPulseAnimation();
      Corvane::Tutorials::TutorialsController::Instance()->SetEvent(
          Corvane::Tutorials::TutorialType::ExtraWordsCouldronButton);
    });
  } else {
    currentWordController.ReleaseCharacters(SelectWordResult::ExtraWord);
  }
  Corvane::Modules::Analytics::AnalyticsController::Instance()->SetExtraWordsCount(inventory.ExtraWordsCount());
  return SelectWordResult::ExtraWord;
}

SelectWordResult GameScreenController::OnWordSelected(CurrentWordController& currentWordController) {
  // Copied before the check, because CheckSelectedWord may release or hand over the letters the
  // word is built from. The processors, the dictionary and analytics below all use this copy.
  const std::string selectedWord = currentWordController.SelectedWord();
  const SelectWordResult result = CheckSelectedWord(currentWordController);

  Crossword::CrosswordController* board = crosswordController.Get();
  const LevelInfo* level = board ? board->GetLevelInfo().get() : nullptr;
  if (level && level->IsAlphabetTutorialLevel)
    if (auto* wheel = alphabetController.Get()) wheel->ShowTutorial(board->GetFirstUnguessedWord().value_or(""), false);

  // The processors see the result before the wrong-word count changes and before a sound plays.
  for (auto& processor : gameProcessors_)
    if (processor) processor->OnWordSelected(selectedWord, result);

  switch (result) {
    case SelectWordResult::Correct:
      ClearLastTriedWord();
      Play(AudioActionType::WordSuccessFly);
      break;
    case SelectWordResult::Wrong:
      // The wrong-word count covers one word tried repeatedly in a row, so every other outcome
      // clears it.
      CountWrongWord(selectedWord);
      Play(AudioActionType::WordFailed);
      break;
    case SelectWordResult::AlreadyFound:
      ClearLastTriedWord();
      Play(AudioActionType::WordAlreadyFound);
      break;
    case SelectWordResult::ExtraWord:
      ClearLastTriedWord();
      Corvane::Models::Data::PlayerGameProgress::Instance().AddWordToGameDictionary(selectedWord);
      Play(AudioActionType::WordBonus);
      break;
    case SelectWordResult::None:
      break;
    default:
      throw std::out_of_range("SelectWordResult " + std::to_string(static_cast<int>(result)));
  }

  if (level) {
    Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackSelectWord(
        level->Type, selectedWord, level->LevelId(), result,
        Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), board->Mechanics());
  }
  return result;
}

void GameScreenController::ClearLastTriedWord() {
  lastTriedWord_.clear();
  lastTriedWordCount_ = 0;
}

void GameScreenController::CountWrongWord(const std::string& selectedWord) {
  const std::string word = kiln::Text::ToLower(selectedWord);
  // A different word starts a new count at 1. Both sides are in lower case, so the same letters
  // always compare equal.
  if (!lastTriedWord_.empty() && lastTriedWord_ == word) {
    ++lastTriedWordCount_;
  } else {
    lastTriedWord_ = word;
    lastTriedWordCount_ = 1;
  }
  // The message comes on the attempt after the limit: with a limit of 2, say, the third identical
  // failure shows it. The count is cleared below, so the same word needs another full run of
  // failures before the message returns.
  if (lastTriedWordCount_ <= Consts::kMaxTryWrongWordCount) return;

  const std::string shown = kiln::Text::ToUpper(selectedWord);
  // Without a localization controller the bare key is shown, and the word is left out of the
  // message.
  std::string text = kNoWordKey;
  if (auto* localization = Extensions::Localization::Localization::Instance()->Controller()) {
    const Extensions::Localization::FormatArg args[] = {shown};
    text = localization->GetFormatted(kNoWordKey, args);
  }
  Corvane::Dialogs::DialogsManager::Instance()->ShowNotification(text, kNoWordToastDuration);
  ClearLastTriedWord();
}

}  // namespace Corvane::Screens::Game
