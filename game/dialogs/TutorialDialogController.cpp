/*
 * Chains the character's animations through the skeleton's Complete event and folds two possible
 * signals for the end of the opening into one stored callback. Showing stores that callback,
 * subscribes two handlers and starts the first animation; UnlockAnim hands over to the idle pair,
 * which SwitchIdleAnimation keeps alternating. Closing stops the alternation, and release drops
 * both handlers and the stored callback.
 */
#include "game/dialogs/TutorialDialogController.h"

#include "engine/Log.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Dialogs {

namespace {

constexpr kiln::Vector2 kBubbleFrom{200, 50};
constexpr kiln::Vector2 kBubbleTo{420, 240};

void Play(Corvane::Audio::AudioActionType action) { Corvane::Audio::AudioController::Instance()->PlayAudioAction(action); }

}  // namespace

void TutorialDialogController::Awake() {
  if (auto* button = closeArea.Get()) tap_ = button->OnClick.Add([this] { CloseDialog(); });
}

void TutorialDialogController::InitializeDialog(const std::string& tutorialText) {
  text_ = tutorialText;
  if (auto* label = this->tutorialText.Get()) label->SetText(tutorialText);
}

void TutorialDialogController::OnShowDialog() { Play(Corvane::Audio::AudioActionType::DialogTutorialOpen); }

void TutorialDialogController::OnDialogCloseStart() { Play(Corvane::Audio::AudioActionType::DialogTutorialClose); }

void TutorialDialogController::OnInitializePoolItem() {
  if (auto* skeleton = backgroundSkeletonGraphic.Get()) {
    skeleton->GetAnimationState().ClearTracks();
    skeleton->GetAnimationState().ClearListeners();
  }
}

void TutorialDialogController::OnReleasePoolItem() {
  unlock_.Reset();
  idle_.Reset();
  // Forgotten without being run, so a late signal from the base dialog's timer finds nothing to
  // report.
  showComplete_ = nullptr;
  if (auto* skeleton = backgroundSkeletonGraphic.Get()) skeleton->GetAnimationState().ClearListeners();
}

void TutorialDialogController::PlayOnce(const char* animation) {
  auto* skeleton = backgroundSkeletonGraphic.Get();
  if (!skeleton) return;
  // Not looped: the alternation needs each animation to end and raise Complete before the next is
  // chosen.
  skeleton->GetAnimationState().SetAnimation(0, animation, false);
  skeleton->GetAnimationState().Update(0);
}

void TutorialDialogController::CompleteShow() {
  // Emptied before the call, so the second signal, or one raised from inside the callback, finds
  // nothing to run.
  auto complete = std::move(showComplete_);
  showComplete_ = nullptr;
  if (complete) complete(this);
}

kiln::Sequence TutorialDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  showComplete_ = std::move(onShowComplete);
  if (auto* skeleton = backgroundSkeletonGraphic.Get()) {
    auto& state = skeleton->GetAnimationState();
    unlock_ = state.Complete.Add([this](kiln::TrackEntry& entry) { UnlockAnim(entry); });
    idle_ = state.Complete.Add([this](kiln::TrackEntry& entry) { SwitchIdleAnimation(entry); });
    skeleton->timeScale = 1;
    state.ClearTracks();
    PlayOnce(ShowAnimation);
  }
  if (auto* bubble = bubbleRect.Get()) {
    bubble->SetSizeDelta(kBubbleFrom);
    // Runs on its own, outside the returned sequence.
    kiln::DoSizeDelta(*bubble, kBubbleTo, kBubbleGrowSeconds);
  }
  kiln::Ref<TutorialDialogController> self = this;
  return BaseDialogController::PlayShowDialogAnimation([self](BaseDialogController*) {
    if (auto* dialog = self.Get()) dialog->CompleteShow();
  });
}

void TutorialDialogController::UnlockAnim(kiln::TrackEntry& entry) {
  // Needed only for the first completion; later ones belong to SwitchIdleAnimation, which ignores
  // the first because ShowAnimation matches neither idle name.
  unlock_.Reset();
  if (entry.AnimationName() == ShowAnimation) CompleteShow();
  PlayOnce(kIdleAnimation);
}

void TutorialDialogController::SwitchIdleAnimation(kiln::TrackEntry& entry) {
  if (entry.AnimationName() == kIdleAnimation)
    PlayOnce(kIdle2Animation);
  else if (entry.AnimationName() == kIdle2Animation)
    PlayOnce(kIdleAnimation);
}

kiln::Sequence TutorialDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  // An idle animation that ends during the close is then not followed by another.
  idle_.Reset();
  return BaseDialogController::PlayCloseDialogAnimation(std::move(onCloseComplete));
}

}  // namespace Corvane::Dialogs
