/*
 * Builds the tweens of the sliding count panel and its icon and returns them for the caller to
 * play or chain. A part left unset in the scene drops its own step, so the result can still be
 * appended. The label has two sources: UpdatePanel reads the inventory, while
 * PlayUseStartAnimation writes the number it is handed.
 */
#include "game/hints/HintPanelView.h"

#include "data/PlayerInventory.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Hints {

void HintPanelView::Awake() {
  // The use animations scale relative to this value: an icon set to 0.8 in the scene grows to 0.8
  // * 1.3 = 1.04 and returns to 0.8.
  if (hintIcon) iconBaseScale_ = hintIcon->LocalScale();
}

void HintPanelView::UpdatePanel() {
  if (countLabel)
    countLabel->SetText(std::to_string(Corvane::Models::Data::PlayerInventory::Instance().HintCount(hintType)));
}

kiln::Tween HintPanelView::ShowPanel() {
  if (!hintView) return kiln::Tweening::NewSequence();
  return kiln::DoAnchorPosX(*hintView, 0, kShowDuration);
}

kiln::Tween HintPanelView::HidePanel() {
  if (!hintView) return kiln::Tweening::NewSequence();
  // The rect's x is its left edge measured from the pivot: 200 wide with the pivot on the right
  // gives -200, so the panel hides at +200.
  return kiln::DoAnchorPosX(*hintView, -hintView->GetRect().x, kHideDuration);
}

kiln::Tween HintPanelView::PlayUseStartAnimation(int hintsCountToShow) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (hintIcon) {
    // Starts from the base size even if an earlier use left the icon enlarged.
    hintIcon->SetLocalScale(iconBaseScale_);
    sequence.Append(kiln::DoScale(*hintIcon, iconBaseScale_ * kUseScale, kUseStartDuration));
  }
  // The callback runs after the growth, so it holds its own reference and tests it then.
  kiln::Ref<kiln::RichTextLabel> label = countLabel;
  sequence.AppendCallback([label, hintsCountToShow] {
    if (label) label->SetText(std::to_string(hintsCountToShow));
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::FireflyShow);
  });
  return sequence;
}

kiln::Tween HintPanelView::PlayUseEndAnimation() {
  if (!hintIcon) return kiln::Tweening::NewSequence();
  return kiln::DoScale(*hintIcon, iconBaseScale_, kUseEndDuration);
}

kiln::Tween HintPanelView::PlayHintCountAttentionAnimation() {
  if (!countLabel) return kiln::Tweening::NewSequence();
  return kiln::DoScale(countLabel->GetTransform(), 1.6f, 0.6f).SetLoops(2, kiln::LoopType::Yoyo);
}

// With every part set this takes 0.4 s in, 0.6 s of rest, a 1.2 s pulse (0.6 s up, 0.6 s back),
// 0.2 s of rest and 0.1 s out: 2.5 s.
kiln::Tween HintPanelView::PlayHintCountAttentionFullAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (hintView) sequence.Append(kiln::DoAnchorPosX(*hintView, 0, kShowDuration));
  sequence.AppendInterval(0.6f);
  sequence.Append(PlayHintCountAttentionAnimation());
  sequence.AppendInterval(0.2f);
  sequence.Append(HidePanel());
  return sequence;
}

bool HintPanelView::PointPosition(kiln::Vector3& position) const {
  if (!hintIcon) return true;
  // The scale turns the local edge into world units: x = -50 at scale 0.5 lies 25 to the left of
  // the pivot.
  position = hintIcon->Position() + kiln::Vector3{hintIcon->GetRect().x * hintIcon->LossyScale().x, 0, 0};
  return true;
}

bool HintPanelView::LookAtPosition(kiln::Vector3& position) const {
  if (hintIcon) position = hintIcon->Position();
  return true;
}

}  // namespace Corvane::Screens::Game::Hints
