/*
 * Builds the main-menu tweens for a completed quest and for quest progress. The first opens the
 * quest dialog and steers the menu through the continuation it was given: false when the dialog is
 * about to open, true once the reward is received. The second sends icons from the play button to
 * the quest view and starts the view's paused bar through a callback. Without a current task both
 * return an empty sequence.
 */
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxType.h"
#include "meta/quests/QuestCompletedGameEventAnimation.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"
#include "meta/quests/QuestProgressGameEvent.h"
#include "meta/quests/QuestProgressGameEventAnimation.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/mainscreen/PlayGameButton.h"
#include "shell/screens/ScreensRouter.h"
#include "meta/quests/QuestDialogController.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

namespace {
Corvane::Modules::Quests::QuestLogic& Logic() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings.Logic();
}
void Play(Corvane::Audio::AudioActionType type) {
  if (!Corvane::Audio::AudioController::IsNull()) Corvane::Audio::AudioController::Instance()->PlayAudioAction(type);
}
}  // namespace

kiln::Tween QuestCompletedGameEventAnimation::StartAnimation(std::function<void(bool)> continueAnimationSequence) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // Returns before the screen is locked, since the unlock happens only in callbacks that would
  // never be added.
  if (!Logic().CurrentQuestTask()) return sequence;
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  router->MainLockScreen();
  kiln::Ref<Corvane::Screens::ScreensRouter> routerRef = router;
  auto waiting = std::make_shared<Waiting>();
  waiting_ = waiting;
  sequence.AppendInterval(0.01f);
  sequence.AppendCallback([waiting, continueAnimationSequence, routerRef] {
    waiting->continueAnimationSequence = continueAnimationSequence;
    if (continueAnimationSequence) continueAnimationSequence(false);
    auto* dialog = Corvane::Dialogs::DialogsManager::Instance()->ShowQuestDialog();
    if (dialog) {
      // The handler needs its own subscription to drop it after the first opening, so the
      // subscription sits in a shared holder that the handler captures. This way the lock taken
      // above is released once.
      auto opened = std::make_shared<kiln::Subscription>();
      *opened = dialog->OnOpen.Add([opened, routerRef](Corvane::Dialogs::BaseDialogController*) {
        if (routerRef) routerRef->MainUnlockScreen();
        opened->Reset();
      });
    } else if (routerRef) {
      routerRef->MainUnlockScreen();
    }
    waiting->rewardReceived = Logic().RewardReceived.Add([waiting] {
      // The continuation is moved out and the subscription dropped before the call, so a further
      // reward event, even one raised during the call, cannot resume the sequence twice.
      auto resume = std::move(waiting->continueAnimationSequence);
      waiting->continueAnimationSequence = nullptr;
      waiting->rewardReceived.Reset();
      if (resume) resume(true);
    });
  });
  sequence.AppendInterval(0.1f);
  return sequence;
}

kiln::Tween QuestProgressGameEventAnimation::StartAnimation(std::function<void(bool)> continueAnimationSequence) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  const auto* task = Logic().CurrentQuestTask();
  const auto* event = dynamic_cast<const QuestProgressGameEvent*>(gameEvent_.get());
  if (!task || !event) return sequence;
  kiln::Tween bar;
  if (BaseMainMenuGameEventView* view = view_.Get()) bar = view->UpdateViewState(*gameEvent_);
  // The bar's tween is held back here until startBar lets it go.
  if (bar.IsActive()) bar.Pause();
  kiln::Tween base = BaseMainMenuGameEventAnimation::StartAnimation(continueAnimationSequence);
  if (base.IsActive()) sequence.Append(base);
  sequence.AppendCallback([] { Play(Corvane::Audio::AudioActionType::QuestCounterMenuFly); });
  // Called both by the flight and after it. Whichever comes first starts the bar; the other finds
  // it playing or complete and does nothing.
  auto startBar = [bar]() mutable {
    if (bar.IsActive() && !bar.IsPlaying() && !bar.IsComplete()) bar.Play();
  };
  // A missing button or view leaves its end of the flight at the origin.
  kiln::Vector3 from{0, 0, 0};
  kiln::Vector3 to{0, 0, 0};
  if (auto* button = playGameButton_.Get()) from = button->GetTransform().Position();
  if (auto* view = view_.Get()) to = view->GetTransform().Position();
  using Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager;
  // The amount passed is the gain, not the total: progress from 3 to 5 passes 2.
  kiln::Sequence flight = CollectItemsVfxManager::Instance().Show(
      task->GetQuestType(), from, to, event->QuestCompletionValue - event->OldQuestCompletionValue,
      Corvane::Views::VFX::VfxType::QuestCollectTaskProgress, startBar, false, false,
      [] { Play(Corvane::Audio::AudioActionType::QuestCounterMenuFlyFinish); });
  sequence.Append(flight);
  // Without any icon in flight the bar fills when the flight would have ended.
  sequence.AppendCallback(startBar);
  // Keeps the sequence going for most of the fill: a bar of 0.5 s adds 0.4 s.
  if (bar.IsActive()) sequence.AppendInterval(0.8f * bar.Duration());
  // Ties the bar to the sequence, so a sequence killed early does not leave the bar paused.
  sequence.OnKill([bar]() mutable {
    if (bar.IsActive()) bar.Kill(true);
  });
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
