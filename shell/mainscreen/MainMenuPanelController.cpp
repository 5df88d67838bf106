/*
 * Runs the main menu page: its background, its event widgets and the animations of pending game
 * events. OnBeforeShow puts the animated views in their starting state, and OnScreenPanelSelect
 * plays the animations, after an offer dialog has closed if one came up. Both build their
 * animations from the event manager's list, which is cleared only when playing starts. Hiding the
 * panel or leaving the page finishes a running sequence.
 */
#include "shell/mainscreen/MainMenuPanelController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "commerce/placements/PlacementsHelper.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "foundation/localization/Localization.h"
#include "meta/mainmenu/MainMenuGameEventAnimationFactory.h"
#include "meta/mainmenu/MainMenuGameEventManager.h"
#include "online/CloudSaveManager.h"
#include "shell/scenes/SystemListener.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Views::MainScreen::MainMenu {

using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Screens::ScreensRouter;
using GameEvents::GameEvent;
using GameEvents::MainMenuGameEventManager;

namespace {
// Share of the event sequence after which the input lock is let go.
constexpr float kUnlockAt = 0.8f;

int UnlockedChapter() {
  return GameSettings::Instance().ChaptersSettings.ChapterByLevel(PlayerGameProgress::Instance().UnlockedLevelId());
}

// Lets the lock go once, whichever of the sequence's ends comes first.
void ReleaseLock(const std::shared_ptr<bool>& held) {
  if (!held || !*held) return;
  *held = false;
  ScreensRouter::Instance()->UnlockScreen();
}
}  // namespace

void MainMenuPanelController::OnOpen() {
  // These callbacks capture a bare this and redraw the page, so OnClose has to drop all three.
  pause_ = Corvane::Scenes::SystemListener::Instance()->ApplicationPause.Add(
      [this](bool paused) { OnApplicationPauseChanged(paused); });
  // An applied cloud save can change the unlocked level, and with it the chapter whose background
  // is due.
  cloudSaveApply_ =
      Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add([this] { OnGameDataChange(); });
  // Without a localization instance or controller the panel opens all the same, but does not
  // follow language changes.
  auto* localization = Extensions::Localization::Localization::Instance();
  if (auto* controller = localization ? localization->Controller() : nullptr)
    languageChange_ = controller->AddOnLanguageChange([this] { OnGameDataChange(); });
}

void MainMenuPanelController::OnClose() {
  pause_.Reset();
  cloudSaveApply_.Reset();
  languageChange_.Reset();
}

void MainMenuPanelController::BuildViewsCache() {
  // Built once and kept, so views put into gameEventViews later are not found. When two views name
  // the same event, the later one in the list wins.
  if (gameEventViewsCache_) return;
  gameEventViewsCache_.emplace();
  for (auto& ref : gameEventViews)
    if (GameEvents::BaseMainMenuGameEventView* view = ref.Get()) (*gameEventViewsCache_)[view->gameEvent] = ref;
}

void MainMenuPanelController::RefreshWidgetsVisibility() {
  for (auto& ref : gameEventViews)
    if (GameEvents::BaseMainMenuGameEventView* view = ref.Get()) view->GetGameObject().SetActive(view->IsVisible());
}

std::vector<MainMenuPanelController::AnimationPtr> MainMenuPanelController::GetGameEventAnimations() {
  BuildViewsCache();
  std::vector<AnimationPtr> animations;
  auto& factory = GameEvents::Animations::MainMenuGameEventAnimationFactory::Instance();
  for (const auto& gameEvent : MainMenuGameEventManager::Instance().gameEvents) {
    // An event without a view still goes to the factory, with an empty Ref.
    kiln::Ref<GameEvents::BaseMainMenuGameEventView> view;
    auto found = gameEventViewsCache_->find(gameEvent->GameEvent());
    if (found != gameEventViewsCache_->end()) view = found->second;
    try {
      // A null animation is left out without a message, unlike an unknown event kind, which is
      // logged.
      if (AnimationPtr animation = factory.GetAnimation(playGameButton, gameEvent, view))
        animations.push_back(std::move(animation));
    } catch (const std::out_of_range& e) {
      // An event kind without an animation is dropped, the others still play.
      kiln::Log::Error(std::string("[MainMenuPanelController] ") + e.what());
    }
  }
  return animations;
}

void MainMenuPanelController::OnBeforeShow() {
  BuildViewsCache();
  RefreshWidgetsVisibility();
  // With a chapter event pending the background is not touched by this method itself, so the new
  // chapter's picture is not put up here ahead of that event's animation.
  bool chapterEvent = false;
  for (const AnimationPtr& animation : GetGameEventAnimations()) {
    animation->InitViewState();
    chapterEvent = chapterEvent || animation->GameEvent() == GameEvent::Chapter;
  }
  if (!chapterEvent) UpdateBackground(UnlockedChapter());
}

void MainMenuPanelController::OnHide() { FinishGameEventAnimations(); }

void MainMenuPanelController::OnScreenPanelChangeStart() { FinishGameEventAnimations(); }

void MainMenuPanelController::UpdateBackground(int chapterId) {
  kiln::Image* background = backgroundImage.Get();
  // Without an image or chapter settings the background keeps its present sprite.
  if (!background || !chapterSettings) return;
  background->SetSprite(chapterSettings->GetChapterResources(chapterId).MainScreenSprite);
}

void MainMenuPanelController::OnGameDataChange() { UpdateBackground(UnlockedChapter()); }

void MainMenuPanelController::OnApplicationPauseChanged(bool pauseState) {
  // Widgets are asked again only on the return from a pause, as their answers may have changed in
  // the meantime.
  if (!pauseState) RefreshWidgetsVisibility();
}

void MainMenuPanelController::FinishGameEventAnimations() {
  // Passing true completes the sequence, so the views land in their end state instead of stopping
  // halfway. Ending it also runs the callbacks that let go of the input lock.
  if (gameEventAnimationSequence_.IsActive()) gameEventAnimationSequence_.Kill(true);
}

void MainMenuPanelController::ContinueGameEventAnimations(bool value) {
  // Animations get this method as their continuation and may call it late; once the sequence has
  // ended the call does nothing.
  if (!gameEventAnimationSequence_.IsActive()) return;
  if (value) gameEventAnimationSequence_.Play();
  else gameEventAnimationSequence_.Pause();
}

bool MainMenuPanelController::GameEventAnimationPlaying() const { return gameEventAnimationSequence_.IsPlaying(); }

void MainMenuPanelController::OnScreenPanelSelect() {
  BaseMainScreenPanelController::OnScreenPanelSelect();
  Corvane::Dialogs::BaseDialogController* offer =
      Corvane::Modules::Placements::PlacementsHelper::ActivateOnFromGameScreenToMainMenuTransition();
  // Without an offer the animations start at once; otherwise they wait for its close event, so
  // they do not play behind the dialog.
  if (!offer) {
    ActivateMainMenuEventAnimations();
    return;
  }
  // The panel may be destroyed before the offer closes, so the handler checks a Ref instead of
  // using this.
  kiln::Ref<MainMenuPanelController> self = this;
  offer->KeepUntilReleased(offer->OnClose.Add([self](Corvane::Dialogs::BaseDialogController*) {
    if (MainMenuPanelController* panel = self.Get()) panel->ActivateMainMenuEventAnimations();
  }));
}

void MainMenuPanelController::ActivateMainMenuEventAnimations() {
  // The order matters: the animations are made from the manager's list, so clearing it first would
  // leave nothing to play. Clearing it before playing keeps the same events from being played
  // again at the next selection.
  std::vector<AnimationPtr> animations = GetGameEventAnimations();
  MainMenuGameEventManager::Instance().ClearGameEvents();
  PlayGameEventAnimations(std::move(animations));
}

void MainMenuPanelController::PlayGameEventAnimations(std::vector<AnimationPtr> animations) {
  // Lower priorities play first. The grouping below needs equal priorities side by side, and the
  // stable sort keeps those in the order of their events.
  std::stable_sort(animations.begin(), animations.end(),
                   [](const AnimationPtr& a, const AnimationPtr& b) { return a->Priority() < b->Priority(); });

  kiln::Ref<MainMenuPanelController> self = this;
  auto continuation = [self](bool value) {
    if (MainMenuPanelController* panel = self.Get()) panel->ContinueGameEventAnimations(value);
  };
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Sequence group = kiln::Tweening::NewSequence();
  for (size_t i = 0; i < animations.size(); ++i) {
    // A change of priority closes the group. With priorities 1, 1, 2 and delays 0, 0.5, 0 the
    // first two share a group and start at 0 and 0.5 seconds, and the third starts when that whole
    // group is done.
    if (i > 0 && animations[i]->Priority() != animations[i - 1]->Priority()) {
      sequence.Append(group);
      group = kiln::Tweening::NewSequence();
    }
    // StartAnimation is called for every animation here, while the sequence is being built; only
    // the returned tweens wait for their turn. An inactive tween adds nothing to its group.
    kiln::Tween tween = animations[i]->StartAnimation(continuation);
    if (tween.IsActive()) group.Insert(animations[i]->Delay(), tween);
  }
  // The loop appends a group only when the next priority begins, so the last one is still open
  // here.
  sequence.Append(group);
  gameEventAnimationSequence_ = sequence;

  // The lock is optional; without it the sequence plays while the player can already tap.
  if (!GameSettings::Instance().UxSettings.LevelCompleteMainMenuAnimations.LockScreen.IsEnabled()) return;
  ScreensRouter::Instance()->LockScreen();
  // Shared by the three callbacks below, so that the one LockScreen call is answered by one
  // UnlockScreen, whichever of them runs first.
  auto held = std::make_shared<bool>(true);
  // The duration is read once all groups are in, as it grows with each. A sequence of 5 seconds
  // unlocks at 4.
  sequence.InsertCallback(kUnlockAt * sequence.Duration(), [held] { ReleaseLock(held); });
  // Completion and kill cover a sequence that ends before its unlock point, for instance when the
  // player leaves the page; without them the screen could stay locked.
  sequence.OnComplete([held] { ReleaseLock(held); });
  sequence.OnKill([held] { ReleaseLock(held); });
}

}  // namespace Corvane::Views::MainScreen::MainMenu
