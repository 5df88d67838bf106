/*
 * Runs the daily-level page around two copies of the record: the stored one, and cached_, which is
 * what the views show. UpdateView plays the step from the cached record to the stored one, then
 * lets the cache catch up. A completed potion is applied to the stored record before its animation
 * runs, so CollectRewards later only presents what was already granted. The longer sequences lock
 * the screen and unlock it in their completion callback, so each must run to its end. Delayed
 * callbacks hold a kiln::Ref and check it, as the panel may be gone by then.
 */
#include "meta/dailylevel/DailyLevelPanelController.h"

#include "analytics/AnalyticsController.h"
#include "commerce/placements/Placements.h"
#include "commerce/placements/PlacementsHelper.h"
#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/localization/Localization.h"
#include "meta/dailylevel/DailyLevelChestInfoDialogController.h"
#include "meta/dailylevel/DailyLevelIntroDialogController.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "online/CloudSaveManager.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/effects/collect/SimpleCollectVfx.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/mainscreen/MainScreenNavigator.h"
#include "shell/mainscreen/MainScreenPanelScrollView.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Modules::DailyLevel {

namespace {

using Corvane::Audio::AudioActionType;
using Corvane::Audio::AudioController;
using Corvane::Dialogs::DialogsManager;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Screens::ScreensRouter;

const auto& Settings() { return Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings; }

// A key that was never written reads as 0, so the flag counts as not set.
bool Flag(const char* key) { return kiln::PlayerPrefs::GetInt(key, 0) == 1; }
void SetFlag(const char* key) {
  kiln::PlayerPrefs::SetInt(key, 1);
  kiln::PlayerPrefs::Save();
}

void Play(AudioActionType sound) { AudioController::Instance()->PlayAudioAction(sound); }

// Null when no main screen is registered or the registered screen has another type; callers check
// for it.
Corvane::Screens::Main::MainScreenController* MainScreen() {
  auto& screens = ScreensRouter::Instance()->Screens;
  auto found = screens.find(Corvane::Screens::Screen::Main);
  return found == screens.end() ? nullptr
                                : dynamic_cast<Corvane::Screens::Main::MainScreenController*>(found->second.Get());
}

template <class View>
void SetActive(const kiln::Ref<View>& view, bool active) {
  if (View* v = view.Get()) v->GetGameObject().SetActive(active);
}

}  // namespace

bool DailyLevelPanelController::IsUnlocked() const {
  return Settings().IsUnlocked(PlayerGameProgress::Instance().UnlockedLevelId());
}

// Without a progress view the count falls back to 1, which leaves GenerateNewPotion picture 0 as
// the sole choice in its range [0, 1).
int DailyLevelPanelController::MaxPotionCount() const {
  const auto* progress = progressView.Get();
  return progress ? progress->MaxPotionCount() : 1;
}

// The views are filled before subscribing. Both handlers capture the raw panel pointer, so the
// subscriptions must be dropped in OnClose. A language change counts as a data change because each
// language has its own record.
void DailyLevelPanelController::OnOpen() {
  ActivateViews();
  InitializeViews();
  cloudSaveApply_ = Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add(
      [this] { OnDataChanged(); });
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { OnDataChanged(); });
}

void DailyLevelPanelController::OnClose() {
  cloudSaveApply_.Reset();
  languageChange_.Reset();
}

// Passing false plays pending stars without activating the offer that belongs to selecting the
// page.
void DailyLevelPanelController::OnShow() {
  if (IsUnlocked()) UpdateView(false);
}

void DailyLevelPanelController::ActivateViews() {
  const bool unlocked = IsUnlocked();
  SetActive(lockPanelView, !unlocked);
  SetActive(chestView, unlocked);
  SetActive(progressView, unlocked);
  SetActive(controlView, unlocked);
  SetActive(charactersView, unlocked);
  SetActive(rewardsView, unlocked);
}

// Returns the stored record but draws the cached one. UpdateView relies on that difference: the
// views still show the old stars while the returned record already has the new ones.
std::optional<DailyLevelInfo> DailyLevelPanelController::InitializeViews() {
  if (!IsUnlocked()) return std::nullopt;
  DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
  // The new potion is saved at once; otherwise the next read would find none and draw another
  // picture and character.
  if (!info.HasActivePotion()) {
    info.GenerateNewPotion(MaxPotionCount());
    info.Save();
  }
  // An existing cache is left alone here. Overwriting it would show the new star count before the
  // stars have flown.
  if (!cached_) cached_ = info;
  const DailyLevelInfo& shown = *cached_;
  if (auto* chest = chestView.Get()) chest->UpdateView(shown, false);
  if (auto* progress = progressView.Get()) progress->UpdateView(shown);
  if (auto* control = controlView.Get()) {
    control->SetState(shown.IsLevelAvailable() ? DailyLevelState::LevelAvailable : DailyLevelState::LevelComplete,
                      shown);
    control->UpdateView(shown);
  }
  if (auto* characters = charactersView.Get()) characters->UpdateView(shown);
  if (auto* rewards = rewardsView.Get()) rewards->SetShown(false);
  return info;
}

// The views are refreshed wherever the player is, but stars fly and a completed potion is applied
// here only when the main screen is current and this page is its active panel.
void DailyLevelPanelController::OnDataChanged() {
  ActivateViews();
  InitializeViews();
  auto* main = MainScreen();
  if (!main || ScreensRouter::Instance()->CurrentScreen().Value() != Corvane::Screens::Screen::Main || !IsUnlocked())
    return;
  auto* navigator = main->mainScreenNavigator.Get();
  if (navigator && navigator->ActiveScreenPanel() == this) UpdateView(false);
}

// CompletePotion adds the coins silently, so the coin counters may still show the old amount while
// a reward waits. Changing pages in that state brings them up to date without the collect
// animation.
void DailyLevelPanelController::OnScreenPanelChangeStart() {
  auto* control = controlView.Get();
  if (control && control->State() == DailyLevelState::Reward)
    Corvane::Models::Data::PlayerInventory::Instance().UpdateCoinsViews();
}

// The first selection with the mode unlocked plays the introduction, even when a chest is ready.
// Later selections open a ready chest first, and otherwise apply a completed potion.
void DailyLevelPanelController::OnScreenPanelSelect() {
  BaseMainScreenPanelController::OnScreenPanelSelect();
  if (!IsUnlocked()) return;
  kiln::Ref<DailyLevelPanelController> self = this;
  const bool introShown = Flag(PlayerPrefsKeys::kDailyLevelCharacterIntroAnimationShown);
  const DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
  if (introShown && info.IsChestReady()) {
    delay_ = kiln::Tweening::DelayedCall(
        kSelectDelay,
        [self] {
          if (auto* panel = self.Get()) panel->OpenChest();
        },
        true);
    return;
  }
  if (introShown) {
    // Passing true allows an offer to come up before the completion sequence plays.
    if (info.IsPotionComplete()) UpdateView(true);
    return;
  }
  // The flag is stored before the delay, so selecting the page again does not start the
  // introduction a second time.
  SetFlag(PlayerPrefsKeys::kDailyLevelCharacterIntroAnimationShown);
  // The character is moved out without animation and the other views are hidden, so that
  // PlayIntroduction can bring them in one after another.
  if (auto* characters = charactersView.Get()) {
    characters->GetGameObject().SetActive(true);
    characters->Exit(false);
  }
  SetActive(controlView, false);
  SetActive(rewardsView, false);
  SetActive(progressView, false);
  delay_ = kiln::Tweening::DelayedCall(
      kSelectDelay,
      [self] {
        if (auto* panel = self.Get()) panel->PlayIntroduction();
      },
      true);
}

// The entrance waits for the introduction dialog to close, or runs at once when no dialog could be
// shown. It takes the screen lock itself, so the page is not locked by it while the dialog is
// open.
void DailyLevelPanelController::PlayIntroduction() {
  kiln::Ref<DailyLevelPanelController> self = this;
  auto entrance = [self] {
    auto* panel = self.Get();
    if (!panel) return;
    ScreensRouter::Instance()->LockScreen();
    kiln::Sequence intro = kiln::Tweening::NewSequence();
    if (auto* characters = panel->charactersView.Get()) intro.Append(characters->Entrance());
    if (auto* progress = panel->progressView.Get()) intro.Append(progress->ShowView());
    // The state is set just before the control view appears, so the button comes in with the right
    // look. The record is read at that moment, not when the sequence is built.
    intro.AppendCallback([self] {
      if (auto* p = self.Get()) p->SetControlStateByAvailability(PlayerGameProgress::Instance().DailyLevelInfo());
    });
    if (auto* control = panel->controlView.Get()) intro.Append(control->ShowView());
    intro.OnComplete([] { ScreensRouter::Instance()->UnlockScreen(); });
    panel->sequence_ = intro;
  };
  auto* dialog = DialogsManager::Instance()->ShowDailyLevelIntroDialog();
  if (!dialog) {
    entrance();
    return;
  }
  dialog->KeepUntilReleased(dialog->OnClose.Add([entrance](Corvane::Dialogs::BaseDialogController*) { entrance(); }));
}

void DailyLevelPanelController::SetControlStateByAvailability(const DailyLevelInfo& info) {
  if (auto* control = controlView.Get())
    control->SetState(info.IsLevelAvailable() ? DailyLevelState::LevelAvailable : DailyLevelState::LevelComplete, info);
}

// Builds one sequence: the stars fly, then, if they fill the potion, the reward replaces the
// potion. All data changes happen while the sequence is being built; its callbacks change only the
// views.
void DailyLevelPanelController::UpdateView(bool selected) {
  std::optional<DailyLevelInfo> fresh = InitializeViews();
  if (!fresh) return;
  DailyLevelInfo info = *fresh;
  kiln::Ref<DailyLevelPanelController> self = this;
  auto* shownControl = controlView.Get();
  if (!info.IsPotionComplete() && !(shownControl && shownControl->HasStarsToFly(info))) {
    // Nothing flies: the page shows the record as it is, and the screen lock (a
    // single one, shared with the other pages' animations) is left alone.
    if (!info.HasLevelId() && info.LevelStarsCount != 0) {
      info.LevelStarsCount = 0;
      info.Save();
    }
    // The first InitializeViews call drew the old cache, so a second one is needed to draw the
    // record just cached.
    cached_ = info;
    InitializeViews();
    return;
  }
  ScreensRouter::Instance()->LockScreen();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (auto* control = controlView.Get()) sequence.Append(control->UpdateViewAnimated(info, progressView.Get()));
  // The record is captured here while it still has its level stars. By the time the callback runs,
  // cached_ has been replaced below, so the control view is redrawn from the newer record.
  sequence.AppendCallback([self, info] {
    auto* panel = self.Get();
    auto* control = panel ? panel->controlView.Get() : nullptr;
    if (!control || !panel->cached_) return;
    control->UpdateView(*panel->cached_);
    // A control that is showing a reward keeps that state; availability must not replace it before
    // the reward is collected.
    if (control->State() != DailyLevelState::Reward) panel->SetControlStateByAvailability(info);
  });
  if (!info.HasLevelId() && info.LevelStarsCount != 0) {
    // The stars of a completed level show once.
    info.LevelStarsCount = 0;
    info.Save();
  }
  cached_ = info;
  if (info.IsPotionComplete()) {
    // The reward is granted and saved before anything is shown, so leaving during the animation
    // cannot lose it or pay it twice. With 7 stars on a potion that needs 5, the stored record
    // moves on to a new potion with 2 stars.
    DailyLevelInfo stored = PlayerGameProgress::Instance().DailyLevelInfo();
    const DailyLevelPotionReward reward = stored.CompletePotion(MaxPotionCount());
    cached_ = stored;
    kiln::Sequence completion = kiln::Tweening::NewSequence();
    if (auto* progress = progressView.Get()) completion.Append(progress->HideView());
    if (auto* control = controlView.Get()) completion.Join(control->HideView());
    completion.AppendInterval(kPauseAfterFade);
    // The contents are swapped while the progress and control views are hidden. The progress view
    // already gets the new potion here but stays hidden until CollectRewards shows it.
    completion.AppendCallback([self, reward, stored] {
      auto* panel = self.Get();
      if (!panel) return;
      if (auto* rewards = panel->rewardsView.Get()) rewards->SetReward(reward.Coins, reward.Keys);
      if (auto* progress = panel->progressView.Get()) progress->UpdateView(stored);
      if (auto* control = panel->controlView.Get()) control->SetState(DailyLevelState::Reward, stored);
    });
    if (auto* rewards = rewardsView.Get()) completion.Append(rewards->ShowView());
    if (auto* characters = charactersView.Get()) completion.Append(characters->Exit(true));
    // The new potion's character is set after the old one has left, so the picture does not change
    // in view.
    completion.AppendCallback([self, stored] {
      auto* panel = self.Get();
      if (auto* characters = panel ? panel->charactersView.Get() : nullptr) characters->UpdateView(stored);
    });
    if (auto* control = controlView.Get()) completion.Append(control->ShowView());
    // Nesting the completion in the main sequence keeps one lock over both parts, released once at
    // the end.
    sequence.Append(completion);
  }
  sequence.OnComplete([] { ScreensRouter::Instance()->UnlockScreen(); });
  sequence_ = sequence;
  if (!selected) return;
  // With an offer open, the sequence waits and the screen lock stays on; closing the offer resumes
  // it through sequence_, which is why the sequence is stored first.
  if (auto* offer = Corvane::Modules::Placements::PlacementsHelper::ActivateOnFromGameScreenToMainMenuTransition()) {
    sequence.Pause();
    offer->KeepUntilReleased(offer->OnClose.Add([self](Corvane::Dialogs::BaseDialogController*) {
      if (auto* panel = self.Get()) panel->sequence_.Play();
    }));
  }
}

// The click sound plays even when the press is ignored because the screen is locked.
void DailyLevelPanelController::OnPlayClick() {
  Play(AudioActionType::PlayClick);
  auto* control = controlView.Get();
  if (!control || ScreensRouter::Instance()->HasLockScreen()) return;
  switch (control->State()) {
    case DailyLevelState::Reward: {
      // CollectRewards expects the lock to be held already and releases it when its sequence
      // completes.
      ScreensRouter::Instance()->LockScreen();
      CollectRewards();
      return;
    }
    case DailyLevelState::LevelAvailable: {
      DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
      // ChooseLevel saves its draw, so if the game screen does not open, the next press offers the
      // same level again. Music and button react only once the screen has opened.
      std::shared_ptr<Corvane::Models::Data::LevelInfo> level = info.ChooseLevel();
      if (!level) return;
      if (!ScreensRouter::Instance()->ShowGameScreen(level, true)) return;
      AudioController::Instance()->TransitBackgroundMusic(AudioController::ScreenTransitionType::MainToGame);
      control->OnClick();
      return;
    }
    case DailyLevelState::LevelComplete: return;
  }
}

// Presents a reward that CompletePotion already stored: coins and a key fly off, the reward view
// gives way to the new character and potion, and the control leaves the reward state. Nothing is
// granted here.
void DailyLevelPanelController::CollectRewards() {
  kiln::Ref<DailyLevelPanelController> self = this;
  kiln::Sequence collect = kiln::Tweening::NewSequence();
  collect.AppendCallback([self] {
    auto* panel = self.Get();
    auto* rewards = panel ? panel->rewardsView.Get() : nullptr;
    if (!rewards) return;
    kiln::Transform* coinsFrom = rewards->coinsRewardIcon.Get();
    Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
        Corvane::Models::PlayerItem::Coins, coinsFrom ? coinsFrom->Position() : kiln::Vector3{},
        rewards->CoinsRewardCount(), Corvane::Views::VFX::VfxType::CollectItems, false, false);
    // The chest view is updated when the key arrives, from the record as stored at that time,
    // which already includes the keys.
    auto landed = [self] {
      auto* p = self.Get();
      if (auto* chest = p ? p->chestView.Get() : nullptr)
        chest->UpdateView(PlayerGameProgress::Instance().DailyLevelInfo(), true);
    };
    using Corvane::Views::VFX::VfxPool;
    using Corvane::Views::VFX::Common::CollectItems::SimpleCollectVfx;
    auto* key = VfxPool::IsNull() ? nullptr
                                  : dynamic_cast<SimpleCollectVfx*>(VfxPool::Instance()->GetPoolItem(
                                        Corvane::Views::VFX::VfxType::DailyLevelCollectKeys, nullptr, true));
    kiln::RichTextLabel* keysFrom = rewards->keysRewardCountText.Get();
    kiln::Transform* target = panel->keysTarget.Get();
    // The key's flight is not part of the collect sequence, so the views go on changing while it
    // is in the air.
    if (key && keysFrom && target) {
      key->Show(keysFrom->GetTransform().Position(), target->Position(), nullptr, 0, kKeyFlyDelay, false)
          .OnComplete(landed);
    } else {
      if (key) VfxPool::Instance()->ReleasePoolItem(key);
      // Without a flight the chest still has to show its new keys, so the update runs after the
      // same delay.
      kiln::Tweening::DelayedCall(kKeyFlyDelay, landed);
    }
  });
  if (auto* rewards = rewardsView.Get()) collect.Append(rewards->HideView());
  if (auto* control = controlView.Get()) collect.Join(control->HideView());
  collect.AppendInterval(kPauseAfterFade);
  if (auto* characters = charactersView.Get()) collect.Append(characters->Entrance());
  if (auto* progress = progressView.Get()) collect.Append(progress->ShowView());
  // This replaces the reward state while the control is hidden, so the button returns as either a
  // level to play or a completed one.
  collect.AppendCallback([self] {
    if (auto* panel = self.Get()) panel->SetControlStateByAvailability(PlayerGameProgress::Instance().DailyLevelInfo());
  });
  if (auto* control = controlView.Get()) collect.Append(control->ShowView());
  // The screen is unlocked first. The chest explanation then follows the first collected reward,
  // and its flag keeps it from opening after later ones.
  collect.OnComplete([self] {
    ScreensRouter::Instance()->UnlockScreen();
    if (Flag(PlayerPrefsKeys::kDailyLevelChestInfoShown)) return;
    DialogsManager::Instance()->ShowDailyLevelChestInfoDialog();
    SetFlag(PlayerPrefsKeys::kDailyLevelChestInfoShown);
  });
  sequence_ = collect;
}

void DailyLevelPanelController::OnContinueClick() {
  if (auto* main = MainScreen())
    if (auto* navigator = main->mainScreenNavigator.Get())
      if (auto* pager = navigator->MainScreenPanelScroll())
        pager->ShowPanel(Corvane::Screens::MainScreenPanel::MainMenu, true);
  Play(AudioActionType::PlayClick);
}

// A chest that is not ready opens the explanation dialog instead. The sound plays in both cases,
// but not while the screen is locked.
void DailyLevelPanelController::OnChestClick() {
  if (ScreensRouter::Instance()->HasLockScreen()) return;
  if (PlayerGameProgress::Instance().DailyLevelInfo().IsChestReady()) OpenChest();
  else DialogsManager::Instance()->ShowDailyLevelChestInfoDialog();
  Play(AudioActionType::Default);
}

// Both the items and the number of flying keys come from the key count read here. The chest is
// emptied only when the dialog reports its items received, so a dialog that fails to open leaves
// the keys untouched.
void DailyLevelPanelController::OpenChest() {
  const DailyLevelInfo info = PlayerGameProgress::Instance().DailyLevelInfo();
  auto* chest = chestView.Get();
  auto* dialog = DialogsManager::Instance()->ShowDailyLevelOpenChestDialog(
      chest ? chest->chestIcon.Get() : nullptr, Corvane::Dialogs::ReceiveItemsDialogType::DailyLevelChest,
      Settings().ChestItems(info.ChestKeysCount), info.ChestKeysCount, true);
  if (!dialog) return;
  kiln::Ref<DailyLevelPanelController> self = this;
  // Kept for this opening only: the dialog lets go of it on its return to its pool.
  dialog->KeepUntilReleased(dialog->ItemsReceived.Add([self] {
    // The record is read again, since it may have changed while the dialog was open. It is updated
    // before the panel check, so the chest empties even if the page is gone.
    DailyLevelInfo opened = PlayerGameProgress::Instance().DailyLevelInfo();
    opened.ChestOpened();
    auto* panel = self.Get();
    if (!panel) return;
    panel->cached_ = opened;
    if (auto* view = panel->chestView.Get()) view->UpdateView(opened, false);
  }));
  // The placement waits for the dialog to close, so it does not compete with the chest on screen.
  dialog->KeepUntilReleased(dialog->OnClose.Add([](Corvane::Dialogs::BaseDialogController*) {
    Corvane::Modules::Placements::Placements::Instance().Activate(
        Corvane::Modules::Placements::PlacementType::MainScreenAfterDailyChestReward);
  }));
  // This uses the copy read before the opening, which still has the key count that ChestOpened
  // clears.
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackDailyLevelOpenChest(info.ChestKeysCount);
}

}  // namespace Corvane::Modules::DailyLevel
