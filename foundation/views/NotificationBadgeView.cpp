/*
 * Runs an endless bounce as a chain of rounds: PlayAnimation starts the hops, and the completion
 * of the last sequence draws a new delay and calls PlayAnimation again. Enabling starts the chain
 * and disabling ends it through KillAnimations, which finds the tweens by their shared id.
 */
#include "foundation/views/NotificationBadgeView.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views {

namespace {
kiln::TweenId IdOf(const NotificationBadgeView* view) { return kiln::TweenId(static_cast<const kiln::Object*>(view)); }

// Up by `rise` and `grow`, then back, each step relative.
kiln::Sequence Hop(kiln::RectTransform& rect, float rise, float grow, float delay, const kiln::TweenId& id) {
  const float step = NotificationBadgeView::kStepSeconds;
  kiln::Sequence hop = kiln::Tweening::NewSequence();
  hop.SetId(id);
  hop.SetDelay(delay);
  // Each Join runs alongside the Append before it. Both halves are relative and cancel out, so a
  // finished hop leaves the rect where it began.
  hop.Append(kiln::DoAnchorPosY(rect, rise, step).SetRelative());
  hop.Join(kiln::DoScale(rect, kiln::Vector3{grow, grow, 0}, step).SetRelative());
  hop.Append(kiln::DoAnchorPosY(rect, -rise, step).SetRelative());
  hop.Join(kiln::DoScale(rect, kiln::Vector3{-grow, -grow, 0}, step).SetRelative());
  return hop;
}
}  // namespace

float NotificationBadgeView::DrawDelay() { return kiln::Random::Range(kMinDelay, kMaxDelay); }

void NotificationBadgeView::SetNotificationText(const std::string& text) {
  if (auto* label = NotifcationText.Get()) label->SetText(text);
}

void NotificationBadgeView::OnEnable() {
  KillAnimations();
  PlayAnimation(DrawDelay());
}

void NotificationBadgeView::KillAnimations() {
  // Completing first carries a half-done hop to its end, so the badge is not left raised or
  // enlarged. If completing also starts the next round, the Kill after it removes that one.
  kiln::Tweening::Complete(IdOf(this));
  kiln::Tweening::Kill(IdOf(this));
}

// Does not stop a round already under way; OnEnable kills first so that two chains never run side
// by side.
void NotificationBadgeView::PlayAnimation(float delay) {
  currentDelay_ = delay;
  if (kiln::RectTransform* badge = BadgeView.Get()) Hop(*badge, 2, 0.2f, delay, IdOf(this));
  kiln::RectTransform* label = NotifcationText ? NotifcationText->GetRectTransform() : nullptr;
  kiln::Ref<NotificationBadgeView> self = this;
  auto again = [self] {
    if (NotificationBadgeView* view = self.Get()) view->PlayAnimation(DrawDelay());
  };
  if (label) {
    Hop(*label, 5, 0.3f, delay + kLabelLag, IdOf(this)).OnComplete(again);
  } else {
    // Without a label the badge's own timing carries the loop.
    kiln::Sequence wait = kiln::Tweening::NewSequence();
    wait.SetId(IdOf(this));
    // Lasts as long as the label's hop would: with a delay of 3 s, 3 + 0.1 + 2 * 0.3 = 3.7 s, just
    // after the badge lands at 3.6 s.
    wait.AppendInterval(delay + kLabelLag + 2 * kStepSeconds);
    wait.OnComplete(again);
  }
}

}  // namespace Corvane::Views
