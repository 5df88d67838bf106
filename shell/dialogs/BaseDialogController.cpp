/*
 * Takes a dialog through opening and closing with one sequence, built from its child animations,
 * that runs forward to open and backward to close. CloseDialog(bool) checks the request and passes
 * it to the manager; the overload with a callback does the closing. Completion comes from timers
 * set to the sequence's length. BaseInitializePoolItem must run before ShowDialog, otherwise input
 * locking and the low-pass effect are silently skipped.
 */
#include "shell/dialogs/BaseDialogController.h"

#include "engine/GameObject.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/tween/Tweening.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/BaseDialogElementAnimation.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/LowPassComponent.h"

namespace Corvane::Dialogs {

void BaseDialogController::BaseInitializePoolItem() {
  raycaster_ = GetGameObject().GetComponent<kiln::BaseRaycaster>();
  lowPass_ = GetGameObject().GetComponent<LowPassComponent>();
}

// Drops the subscriptions of this use, so that the next user of the pooled dialog does not trigger
// them.
void BaseDialogController::BaseReleasePoolItem() {
  OnOpenStart.Clear();
  OnOpen.Clear();
  OnCloseStart.Clear();
  OnClose.Clear();
  showingSubscriptions_.Clear();
}

void BaseDialogController::ShowDialog(DialogCallback onShowComplete) {
  // Set before the animation, so a dialog can already be closed while it is still opening.
  isDialogOpen_ = true;
  SetInteractable(false);
  OnShowDialog();
  OnOpenStart.Raise(this);
  kiln::Ref<BaseDialogController> self = this;
  PlayShowDialogAnimation([self, onShowComplete = std::move(onShowComplete)](BaseDialogController*) {
    BaseDialogController* dialog = self.Get();
    if (!dialog) return;
    dialog->OnOpen.Raise(dialog);
    // A dialog whose close began before its show time ran out stays untouchable while
    // it animates out.
    if (dialog->IsDialogOpen()) dialog->SetInteractable(true);
    dialog->OnDialogShown();
    if (onShowComplete) onShowComplete(dialog);
  });
}

void BaseDialogController::CloseDialog(bool withAnimation) {
  // The other overload clears isDialogOpen_, so a request made once closing has begun ends here.
  if (!isDialogOpen_ || !CanCloseDialog()) return;
  OnCloseDialog();
  if (!isAutoClose) PlaySound(Corvane::Audio::AudioActionType::Close);
  DialogsManager::Instance()->CloseDialog(this, withAnimation);
}

void BaseDialogController::CloseDialog(DialogCallback onCloseComplete, bool withAnimation) {
  OnDialogCloseStart();
  isDialogOpen_ = false;
  SetInteractable(false);
  OnCloseStart.Raise(this);
  if (!withAnimation) {
    OnDialogClosed(onCloseComplete);
    return;
  }
  kiln::Ref<BaseDialogController> self = this;
  PlayCloseDialogAnimation([self, onCloseComplete = std::move(onCloseComplete)] {
    if (BaseDialogController* dialog = self.Get()) dialog->OnDialogClosed(onCloseComplete);
  });
}

kiln::Sequence BaseDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  // Timers of an earlier run would otherwise report completion in the middle of this one.
  StopPendingCompletions();
  if (currentAnimation_.IsActive()) currentAnimation_.Kill(true);
  currentAnimation_ = kiln::Tweening::NewSequence();
  currentAnimation_.SetId(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  // The sequence must outlive its forward run because closing plays the same one backward.
  currentAnimation_.SetAutoKill(false);
  for (BaseDialogElementAnimation* element : GetAnimationsInChild()) {
    // Delays place the elements on a shared timeline: a 0.3 s tween with a delay of 0.2 s ends at
    // 0.5 s, and the latest end sets the dialog's show time.
    currentAnimation_.Insert(element->AnimationDelay, element->GetTweenAnimation());
    element->OnStartAnimation();
  }
  currentAnimation_.PlayForward();
  kiln::Ref<BaseDialogController> self = this;
  pendingShowCompletion_ = StartRoutine(CallbackTimer(currentAnimation_.Duration(true), [self, onShowComplete] {
    if (BaseDialogController* dialog = self.Get())
      if (onShowComplete) onShowComplete(dialog);
  }));
  if (LowPassComponent* lowPass = lowPass_.Get()) lowPass->Show();
  return currentAnimation_;
}

kiln::Sequence BaseDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  // The show timer is left running. If a 0.5 s opening is closed at 0.2 s, OnOpen is raised at 0.5
  // s and OnClose at 0.7 s, as closing waits for the full length.
  pendingCloseCompletion_.Stop();
  float duration = currentAnimation_.IsActive() ? currentAnimation_.Duration(true) : 0.0f;
  kiln::Ref<BaseDialogController> self = this;
  pendingCloseCompletion_ = StartRoutine(CallbackTimer(duration, [self, onCloseComplete] {
    if (onCloseComplete) onCloseComplete();
    // Looked up only after the callback, which may have destroyed the dialog.
    if (BaseDialogController* dialog = self.Get()) {
      dialog->currentAnimation_.Kill(false);
      dialog->currentAnimation_ = kiln::Sequence();
    }
  }));
  currentAnimation_.PlayBackwards();
  if (LowPassComponent* lowPass = lowPass_.Get()) lowPass->Hide();
  return currentAnimation_;
}

void BaseDialogController::SetInteractable(bool interactable) {
  // A dialog that needs no lock keeps its raycaster enabled whatever is passed in.
  if (kiln::BaseRaycaster* raycaster = raycaster_.Get()) raycaster->SetEnabled(!IsNeedLock() || interactable);
}

void BaseDialogController::OnDialogClosed(const DialogCallback& onCloseComplete) {
  // Subscribers hear of the close before the caller's callback, which may release the dialog and
  // so clear them.
  OnClose.Raise(this);
  SetInteractable(true);
  if (onCloseComplete) onCloseComplete(this);
}

std::vector<BaseDialogElementAnimation*> BaseDialogController::GetAnimationsInChild() const {
  return GetGameObject().GetComponentsInChildren<BaseDialogElementAnimation>(false);
}

void BaseDialogController::StopPendingCompletions() {
  pendingShowCompletion_.Stop();
  pendingCloseCompletion_.Stop();
}

void BaseDialogController::PlaySound(Corvane::Audio::AudioActionType sound) {
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(sound);
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// dangle by then.
kiln::Routine BaseDialogController::CallbackTimer(float time, std::function<void()> callback) {
  co_await kiln::WaitSeconds(time);
  if (callback) callback();
}

}  // namespace Corvane::Dialogs
