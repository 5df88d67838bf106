#pragma once
// An animated prediction ball shown while the prediction of the day can be opened:
// it idles and plays "3click" once per cycle, `animationDelay_` seconds into it.
// Every Enable restarts the cycle with one completion handler (never a second one),
// a new fade drops the one still running, and the subscriptions end with the element.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI::AdditionalViewElements {

class PredictionAdditionalViewElement : public Abstracts::AdditionalViewElementBase {
 public:
  static constexpr float FadeDuration = 0.3f;
  static constexpr float kDefaultAnimationDelay = 5;
  static constexpr const char* kIdleAnimation = "1click_idle";
  static constexpr const char* kClickAnimation = "3click";

  // Scene-assigned.
  kiln::Ref<kiln::SkeletonGraphic> predictionBall;
  kiln::Ref<kiln::Image> imageToDeactivateOnEnable;

  ButtonElementType GetElementType() const override { return ButtonElementType::Prediction; }
  void UpdateView(const ShopButtonElementInfo& settings) override;
  bool CanBeEnabledByOwnRule() override;

  void PlayAnimation();
  void OnAnimationSequenceComplete(kiln::TrackEntry& trackEntry);

  float AnimationDelay() const { return animationDelay_; }

 protected:
  void InternalInitialize() override;
  void Enable() override;
  void Disable() override;

 private:
  kiln::AnimationState* State() const;

  float animationDelay_ = kDefaultAnimationDelay;
  kiln::Subscription completion_;
  kiln::SubscriptionBag subscriptions_;
};

}  // namespace Corvane::Views::UI::AdditionalViewElements
