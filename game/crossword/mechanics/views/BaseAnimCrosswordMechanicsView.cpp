/*
 * Builds the fade and scale tweens of an icon and keeps the latest one in animation_, so that the
 * next play or reset can settle it first. Awake records the icon's scale before any animation
 * shrinks it, and both the create animation and ResetView return to that value. Each play method
 * also returns its tween, so a caller may nest it in a sequence of its own.
 */
#include "game/crossword/mechanics/views/BaseAnimCrosswordMechanicsView.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

void BaseAnimCrosswordMechanicsView::Awake() {
  if (icon) originalIconScale_ = icon->GetTransform().LocalScale();
  ResetView();
}

kiln::Tween BaseAnimCrosswordMechanicsView::PlayCreateAnimation() {
  ResetAnimation();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (icon) {
    kiln::Transform& t = icon->GetTransform();
    icon->SetAlpha(0);
    sequence.Append(kiln::DoFade(*icon, 1, createIconDuration));
    if (createIconScaleAnim) {
      t.SetLocalScale(kiln::Vector3{});
      if (overScale) {
        // With an original scale of 1 and a duration of 1 s, the icon reaches 1.3 together with
        // the end of the fade, then takes another 0.5 s to settle at 1, so 1.5 s in all.
        sequence.Join(kiln::DoScale(t, originalIconScale_ * kOverScale, createIconDuration));
        sequence.Append(kiln::DoScale(t, originalIconScale_, createIconDuration / 2));
      } else {
        sequence.Join(kiln::DoScale(t, originalIconScale_, createIconDuration));
      }
    }
  }
  animation_ = sequence;
  return sequence;
}

kiln::Tween BaseAnimCrosswordMechanicsView::PlayHideAnimation() {
  ResetAnimation();
  if (!icon) return animation_ = kiln::Tweening::NewSequence();
  icon->SetAlpha(1);
  animation_ = kiln::DoFade(*icon, 0, hideIconDuration);
  return animation_;
}

void BaseAnimCrosswordMechanicsView::ResetAnimation() {
  if (!animation_.IsActive()) {
    animation_ = {};
    return;
  }
  kiln::Tween running = animation_;
  // Cleared before Complete, so that a completion callback which comes back into ResetAnimation,
  // as the configured view's idle start does, finds nothing left to complete.
  animation_ = {};
  // An animation a caller placed in its own sequence is driven by that sequence.
  if (running.IsNested()) return;
  running.Complete();
  running.Kill();
}

void BaseAnimCrosswordMechanicsView::ResetView() {
  ResetAnimation();
  if (!icon) return;
  icon->GetTransform().SetLocalScale(originalIconScale_);
  icon->SetAlpha(1);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
