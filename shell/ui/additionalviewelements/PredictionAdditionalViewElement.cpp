/*
 * Cross-fades between the prediction ball and the image it replaces, and drives the ball's
 * animation cycle. Enable starts the fades and queues idle then click; when the click animation
 * completes, the handler queues the pair again, until Disable clears the tracks and drops the
 * handler. Cooldown and reward events do not switch the ball directly but ask the owning view to
 * decide again.
 */
#include "shell/ui/additionalviewelements/PredictionAdditionalViewElement.h"

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::UI::AdditionalViewElements {

using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Events::Prediction::PredictionGameEventSettings;

kiln::AnimationState* PredictionAdditionalViewElement::State() const {
  auto* ball = predictionBall.Get();
  return ball ? &ball->GetAnimationState() : nullptr;
}

void PredictionAdditionalViewElement::InternalInitialize() {
  if (auto* ball = predictionBall.Get()) {
    // Starts fully transparent, so the first Enable fades in from nothing.
    ball->SetColor(kiln::Color{1, 1, 1, 0});
    ball->Initialize(true);
  }
  kiln::Ref<PredictionAdditionalViewElement> self = this;
  auto refresh = [self] {
    if (self) self->UpdateEnabledStateFromOutside();
  };
  subscriptions_ += PredictionGameEventSettings::OnPredictionOpenCooldownTimerEnd.Add(refresh);
  subscriptions_ += PredictionGameEventSettings::OnPredictionRewardReceived.Add(refresh);
}

void PredictionAdditionalViewElement::UpdateView(const ShopButtonElementInfo& settings) {
  animationDelay_ = static_cast<float>(settings.AnimationDelayInSeconds);
}

bool PredictionAdditionalViewElement::CanBeEnabledByOwnRule() {
  return !GameSettings::Instance().PredictionGameEventSettings.IsCooldownActiveForPredictionOpen();
}

void PredictionAdditionalViewElement::Enable() {
  // All fades here carry this object as their id. Without the kill, a fade-out still running from
  // Disable would finish later and switch the ball off again.
  kiln::Tweening::Kill(static_cast<const kiln::Object*>(this));
  const kiln::Object* id = this;
  if (auto* ball = predictionBall.Get()) {
    ball->SetEnabled(true);
    kiln::DoFade(*ball, 1, FadeDuration).SetId(id);
  }
  if (auto* image = imageToDeactivateOnEnable.Get()) {
    kiln::Ref<kiln::Image> target = image;
    // The image is switched off only once it has faded out; Disable switches it back on before
    // fading it in.
    kiln::DoFade(*image, 0, FadeDuration).SetId(id).OnComplete([target] {
      if (target) target->SetEnabled(false);
    });
  }
  PlayAnimation();
  if (auto* state = State()) {
    kiln::Ref<PredictionAdditionalViewElement> self = this;
    // Replaces the handler of an earlier Enable: one completion, one new cycle.
    completion_ = state->Complete.Add([self](kiln::TrackEntry& entry) {
      if (self) self->OnAnimationSequenceComplete(entry);
    });
  }
}

void PredictionAdditionalViewElement::PlayAnimation() {
  auto* state = State();
  if (!state) return;
  state->SetAnimation(0, kIdleAnimation, true);
  // Queued behind the looping idle on the same track. A delay changed by UpdateView counts from
  // the next call, not for an entry already queued.
  state->AddAnimation(0, kClickAnimation, false, animationDelay_);
}

void PredictionAdditionalViewElement::OnAnimationSequenceComplete(kiln::TrackEntry& trackEntry) {
  // Completions of other entries, such as the idle, are ignored; restarting on those would replace
  // the queued click before it plays.
  if (trackEntry.AnimationName() == kClickAnimation) PlayAnimation();
}

void PredictionAdditionalViewElement::Disable() {
  kiln::Tweening::Kill(static_cast<const kiln::Object*>(this));
  const kiln::Object* id = this;
  if (auto* image = imageToDeactivateOnEnable.Get()) {
    image->SetEnabled(true);
    kiln::DoFade(*image, 1, FadeDuration).SetId(id);
  }
  if (auto* ball = predictionBall.Get()) {
    kiln::Ref<kiln::SkeletonGraphic> target = ball;
    kiln::DoFade(*ball, 0, FadeDuration).SetId(id).OnComplete([target] {
      if (target) target->SetEnabled(false);
    });
  }
  if (auto* state = State()) state->ClearTracks();
  // With the handler gone, nothing can start a new cycle while the ball fades out.
  completion_.Reset();
}

}  // namespace Corvane::Views::UI::AdditionalViewElements
