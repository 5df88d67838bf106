#pragma once
// The crystal ball of the prediction of the day: it fades in where it stands, and each
// of three taps plays the next click animation ("1click", "2click", "3click") followed
// by its idle; the third is the open animation, whose end opens the reward. Taps
// beyond the third play nothing.
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "meta/rewards/RigwellReceiveItemContainerSourceView.h"

namespace Corvane::Views::Rewards {

class PredictionContainerSourceView : public RigwellReceiveItemContainerSourceView {
 public:
  static constexpr int kClickAnimationsCount = 3;
  static constexpr float kIntroAnimationDurationInSeconds = 1.0f;
  static constexpr const char* kIdleAnimation = "idle";
  static constexpr const char* kShowAnimation = "show";
  static constexpr const char* kClickAnimations[kClickAnimationsCount] = {"1click", "2click", "3click"};
  static constexpr const char* kClickIdleAnimations[kClickAnimationsCount] = {"1click_idle", "2click_idle", "idle"};

  // Scene field: the clouds around the ball.
  kiln::Ref<kiln::SkeletonGraphic> cloudsRigwellSkeletonGraphic;

  const char* OpenAnimationName() const override { return "3click"; }
  const char* ClosedIdleAnimationName() const override { return kIdleAnimation; }
  const char* OpenedIdleAnimationName() const override { return kIdleAnimation; }
  const char* ReadyForOpenIdleAnimationName() const override { return kIdleAnimation; }

  void InitializeView() override;
  void PlayIntroAnimation(kiln::Vector3 startPosition, kiln::Vector3 startScale, kiln::RectTransform* container) override;
  void PlayOpenAnimation() override;

  int StepsPlayed() const { return steps_; }

 private:
  int steps_ = 0;
};

}  // namespace Corvane::Views::Rewards
