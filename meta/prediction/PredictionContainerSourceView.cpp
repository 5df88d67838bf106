/*
 * Drives the crystal ball from its fade-in through three taps to the opening. A step counter picks
 * the animation for each tap, and initializing the view sets it back to the first. When the ball
 * graphic is missing, the completion calls are made directly, so the reward flow still moves on.
 */
#include "meta/prediction/PredictionContainerSourceView.h"

#include "engine/GameObject.h"
#include "engine/media/AnimationState.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::Rewards {

void PredictionContainerSourceView::InitializeView() {
  steps_ = 0;
  if (auto* clouds = cloudsRigwellSkeletonGraphic.Get()) {
    clouds->Initialize(true);
    clouds->GetAnimationState().SetAnimation(0, kShowAnimation, true);
    clouds->GetAnimationState().AddAnimation(0, kIdleAnimation, true, 0);
  }
  RigwellReceiveItemContainerSourceView::InitializeView();
}

void PredictionContainerSourceView::PlayIntroAnimation(kiln::Vector3, kiln::Vector3, kiln::RectTransform* container) {
  // The ball appears in place rather than flying in.
  if (auto* rect = kiln::GetRectTransform(GetGameObject())) {
    // The parent is set first because the anchored position is relative to it.
    if (container) rect->SetParent(container, false);
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalScale({1, 1, 1});
  }
  kiln::SkeletonGraphic* ball = skeletonGraphic.Get();
  if (!ball) {
    OnIntroAnimationComplete();
    return;
  }
  // Stops a fade still running from an earlier call; it is found by the id set below.
  kiln::Tweening::Kill(this);
  ball->SetColor({1, 1, 1, 0});
  kiln::Ref<PredictionContainerSourceView> self = this;
  kiln::DoColor(*ball, {1, 1, 1, 1}, kIntroAnimationDurationInSeconds).SetId(this).OnComplete([self] {
    if (auto* view = self.Get()) view->OnIntroAnimationComplete();
  });
}

void PredictionContainerSourceView::PlayOpenAnimation() {
  if (steps_ >= kClickAnimationsCount) return;
  kiln::SkeletonGraphic* ball = skeletonGraphic.Get();
  // The step advances even without a ball. The second tap gets step 1, so "2click" plays once and
  // "2click_idle" loops after it.
  const int step = steps_++;
  if (!ball) {
    // No animation can end here, so the third tap completes the opening itself.
    if (step == kClickAnimationsCount - 1) OnOpenAnimationComplete();
    return;
  }
  ball->GetAnimationState().SetAnimation(0, kClickAnimations[step], false);
  ball->GetAnimationState().AddAnimation(0, kClickIdleAnimations[step], true, 0);
}

}  // namespace Corvane::Views::Rewards
