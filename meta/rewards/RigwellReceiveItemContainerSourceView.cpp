/*
 * Plays the container's animations on one track of a skeletal graphic and reports the end of the
 * opening to the base class. The enable and disable hooks hold the subscription that makes this
 * report possible.
 */
#include "meta/rewards/RigwellReceiveItemContainerSourceView.h"

#include <string>

#include "engine/media/AnimationState.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::Rewards {

void RigwellReceiveItemContainerSourceView::InitializeView() {
  if (kiln::SkeletonGraphic* graphic = skeletonGraphic.Get())
    graphic->GetAnimationState().SetAnimation(0, ClosedIdleAnimationName(), true);
}

void RigwellReceiveItemContainerSourceView::OnIntroAnimationComplete() {
  if (kiln::SkeletonGraphic* graphic = skeletonGraphic.Get())
    graphic->GetAnimationState().SetAnimation(0, ReadyForOpenIdleAnimationName(), true);
  BaseReceiveItemContainerSourceView::OnIntroAnimationComplete();
}

void RigwellReceiveItemContainerSourceView::PlayOpenAnimation() {
  if (auto* audio = Corvane::Audio::AudioController::Instance())
    audio->PlayAudioAction(Corvane::Audio::AudioActionType::StarBoxEventBoxOpen);
  kiln::SkeletonGraphic* graphic = skeletonGraphic.Get();
  // Without a graphic no animation can end, so completion is reported at once and whoever waits
  // for the opening still proceeds.
  if (!graphic) {
    OnOpenAnimationComplete();
    return;
  }
  graphic->GetAnimationState().SetAnimation(0, OpenAnimationName(), false);
  // Queued behind the open animation on the same track, so the opened idle follows it instead of
  // replacing it.
  graphic->GetAnimationState().AddAnimation(0, OpenedIdleAnimationName(), true, 0);
}

void RigwellReceiveItemContainerSourceView::OnEnable() {
  if (kiln::SkeletonGraphic* graphic = skeletonGraphic.Get())
    complete_ = graphic->GetAnimationState().Complete.Add([this](kiln::TrackEntry& entry) {
      // The idles complete on this track too; only the open animation's name may count as the
      // opening.
      if (entry.AnimationName() == OpenAnimationName()) OnOpenAnimationComplete();
    });
}

void RigwellReceiveItemContainerSourceView::OnDisable() {
  complete_.Reset();
  BaseReceiveItemContainerSourceView::OnDisable();
}

}  // namespace Corvane::Views::Rewards
