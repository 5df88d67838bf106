/*
 * Plays the curtain's two skeleton animations and turns their ends into the dialog's show and
 * close completions. The animation state taken at pool initialisation serves both, and listeners
 * are dropped at initialisation and at release, so a reused curtain starts without an earlier
 * caller's callbacks.
 */
#include "shell/dialogs/LoadingDialogController.h"

#include <string>

#include "engine/tween/Tweening.h"

namespace Corvane::Dialogs {

void LoadingDialogController::OnInitializePoolItem() {
  kiln::SkeletonGraphic* graphic = loadingScreenSkeletonGraphic.Get();
  state_ = graphic ? &graphic->GetAnimationState() : nullptr;
  if (state_) state_->ClearTracks();
  DropTrackListeners();
}

void LoadingDialogController::OnReleasePoolItem() {
  DropTrackListeners();
}

void LoadingDialogController::DropTrackListeners() {
  showCompleted_.Reset();
  hideCompleted_.Reset();
  if (state_) state_->ClearListeners();
}

kiln::Sequence LoadingDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  if (state_) {
    kiln::Ref<LoadingDialogController> self = this;
    showCompleted_ = state_->Complete.Add([self, onShowComplete](kiln::TrackEntry& entry) {
      // This listener is still subscribed while the curtain closes, so without the name check the
      // end of "hide" would call the show completion again.
      if (entry.AnimationName() != ShowAnimation) return;
      if (LoadingDialogController* dialog = self.Get())
        if (onShowComplete) onShowComplete(dialog);
    });
    state_->SetAnimation(0, ShowAnimation, false);
    // The first pose is drawn at once, not a frame late.
    state_->Update(0);
  }
  // The sequence is empty: completion comes from the listener, not from this return value.
  return kiln::Tweening::NewSequence();
}

kiln::Sequence LoadingDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  if (state_) {
    state_->SetAnimation(0, kHideAnimation, false);
    hideCompleted_ = state_->Complete.Add([onCloseComplete](kiln::TrackEntry& entry) {
      if (entry.AnimationName() != kHideAnimation) return;
      if (onCloseComplete) onCloseComplete();
    });
  }
  return kiln::Tweening::NewSequence();
}

}  // namespace Corvane::Dialogs
