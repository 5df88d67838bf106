/*
 * Runs one board cell from blank to opened. Setup resets it for a letter, the show and hint calls
 * build a tween sequence that reveals the letter and changes the state, and UpdateMechanics
 * switches the views of the mechanics on it. The state steers the rest: it picks the sprite and
 * material, decides whether a hint may land here and whether mechanic views may show. Subscribers
 * hear of these changes through the events, which are emptied when the cell returns to its pool.
 */
#include "game/crossword/CrosswordCharacterController.h"

#include "engine/Text.h"
#include "engine/tween/Shortcuts.h"
#include "game/crossword/mechanics/CrosswordMechanicsExtensions.h"

namespace Corvane::Screens::Game::Crossword {

namespace {

using Mechanics::CrosswordMechanics;
using Mechanics::CrosswordMechanicsExtensions;

void SetViewActive(const kiln::Ref<Mechanics::Views::BaseCrosswordMechanicsView>& view, bool active) {
  if (view) view->GetGameObject().SetActive(active);
}

}  // namespace

// A pooled cell is used again on another board, so subscribers of the old one must not stay
// attached.
void CrosswordCharacterController::OnReleasePoolItem() {
  Click.Clear();
  Hinted.Clear();
  Found.Clear();
  MechanicsUpdate.Clear();
}

kiln::RectTransform& CrosswordCharacterController::GetRectTransform() {
  // Looked up once and kept. The result is dereferenced, so the cell's object must have a rect
  // transform.
  if (!rectTransform_) rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
  return *rectTransform_;
}

void CrosswordCharacterController::Setup(const std::string& character) {
  if (contentView) contentView->SetActive(!character.empty());
  if (characterText) characterText->SetText("");
  character_ = character;
  // The state has to be set before SetState, which reads the field and not its argument.
  state_ = CharacterState::Default;
  SetState(state_);
  // Hides the views whatever the flags say, as the cell may come from the pool with some still
  // showing.
  for (auto& [flag, view] : mechanicsViews) SetViewActive(view, false);
  // Runs after the reset to Default. Flags left from an earlier use are cleared here, and
  // MechanicsUpdate is raised even when there were none.
  UpdateMechanics(CrosswordMechanics::None, false);
}

void CrosswordCharacterController::SetState(CharacterState /*state*/) {
  // A state without an entry in a map keeps the sprite or material the cell has now.
  if (backgroundImage)
    if (auto it = backgroundStateSprites.find(state_); it != backgroundStateSprites.end())
      backgroundImage->SetSprite(it->second);
  if (characterText)
    if (auto it = backgroundStateColors.find(state_); it != backgroundStateColors.end())
      characterText->SetFontMaterial(it->second);
}

void CrosswordCharacterController::ShowLetter() {
  if (characterText) characterText->SetText(kiln::Text::ToUpper(character_));
}

kiln::Sequence CrosswordCharacterController::BuildShowSequence(float delay, bool animated, bool markFound) {
  kiln::RectTransform& rect = GetRectTransform();
  // The callback runs on a later tween update, when the cell may be gone, so it holds a reference
  // it can test.
  kiln::Ref<CrosswordCharacterController> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetTarget(&rect);
  sequence.AppendCallback([self, markFound, animated] {
    if (!self) return;
    self->ResetAnimations();
    kiln::RectTransform& r = self->GetRectTransform();
    // A pulse that was cut short can leave the cell at a scale between 1 and 1.3, so growth starts
    // again from a clean 1.
    r.SetLocalScale(kiln::Vector3::One());
    r.SetLocalEulerAngles(kiln::Vector3{});
    if (markFound) self->state_ = CharacterState::Found;
    self->SetState(self->state_);
    if (animated) self->ShowLetter();
  });
  if (animated) {
    sequence.SetDelay(delay);
    // Growing and shrinking take 0.3 s each, so the animation ends 0.6 s after the delay.
    sequence.Append(kiln::DoScale(rect, kAnimationScale, kAnimationHalfDuration));
    sequence.Append(kiln::DoScale(rect, 1.0f, kAnimationHalfDuration));
  } else {
    // The label is filled at once, while the state and visuals still wait for the callback above.
    ShowLetter();
  }
  return sequence;
}

kiln::Tween CrosswordCharacterController::PlayShowCharacterAnimation(float delay, bool animated) {
  kiln::Sequence sequence = BuildShowSequence(delay, animated, true);
  // Raised while the sequence is only built, so inside a handler State() still gives the value
  // from before the opening.
  Found.Raise(*this, sequence);
  // The unanimated sequence still runs to carry its callback; the caller just gets nothing to wait
  // for.
  return animated ? kiln::Tween(sequence) : kiln::Tween();
}

kiln::Tween CrosswordCharacterController::PlayShowHintAnimation(float delay, bool animated) {
  if (state_ == CharacterState::Found) return {};
  // Set now and not in the callback, so IsHintable turns false at once and a second hint cannot
  // choose this cell during the delay.
  state_ = CharacterState::Hinted;
  kiln::Sequence sequence = BuildShowSequence(delay, animated, false);
  Hinted.Raise(*this, sequence);
  return animated ? kiln::Tween(sequence) : kiln::Tween();
}

void CrosswordCharacterController::PlayPulseAnimation(float delay) {
  // Must come before the new sequence is built, since it kills whatever targets the same rect.
  ResetAnimations();
  kiln::RectTransform& rect = GetRectTransform();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetTarget(&rect);
  sequence.SetDelay(delay);
  sequence.Append(kiln::DoScale(rect, kAnimationScale, kAnimationHalfDuration));
  sequence.Append(kiln::DoScale(rect, 1.0f, kAnimationHalfDuration));
}

void CrosswordCharacterController::ResetAnimations() {
  kiln::Tweening::KillTarget(&GetRectTransform());
  if (characterText) kiln::Tweening::KillTarget(characterText.Get());
}

void CrosswordCharacterController::MarkHinted() {
  // A found letter is never turned back into a hinted one.
  if (state_ != CharacterState::Found) state_ = CharacterState::Hinted;
}

kiln::Tween CrosswordCharacterController::UpdateMechanics(CrosswordMechanics mechanics, bool withAnimation) {
  kiln::Tween tween;
  // Runs before the flags change, because DeactivateMechanicsViews reads the old flags to learn
  // which views to hide.
  if (mechanics == CrosswordMechanics::None && crosswordMechanics_ != CrosswordMechanics::None)
    tween = DeactivateMechanicsViews(mechanics, withAnimation);
  crosswordMechanics_ = CrosswordMechanicsExtensions::GetUpdatedMechanics(crosswordMechanics_, mechanics);
  // Runs after the flags change, because ActivateMechanicsViews shows views by the new flags. An
  // opened cell takes the flag but shows no view.
  if (mechanics != CrosswordMechanics::None && state_ == CharacterState::Default)
    tween = ActivateMechanicsViews(mechanics, withAnimation);
  MechanicsUpdate.Raise(*this);
  return tween;
}

// Shows the views of all flags on the cell, but returns the animation of the requested mechanic
// alone: its creation when animated, otherwise its idle state after a reset.
kiln::Tween CrosswordCharacterController::ActivateMechanicsViews(CrosswordMechanics mechanics, bool withAnimation) {
  for (CrosswordMechanics type : CrosswordMechanicsExtensions::CrosswordMechanicsTypes()) {
    if (!CrosswordMechanicsExtensions::Contains(crosswordMechanics_, type)) continue;
    if (auto it = mechanicsViews.find(type); it != mechanicsViews.end()) SetViewActive(it->second, true);
    if (type == CrosswordMechanics::CursedWord) SetState(state_);
  }
  // The flag update may not have kept the requested mechanic; then there is nothing to animate.
  if (!CrosswordMechanicsExtensions::Contains(crosswordMechanics_, mechanics)) return {};
  MechanicsView* view = GetMechanicsView(mechanics);
  if (!view) return {};
  if (withAnimation) return view->PlayCreateAnimation();
  view->ResetView();
  return view->PlayIdleAnimation();
}

kiln::Tween CrosswordCharacterController::DeactivateMechanicsViews(CrosswordMechanics /*mechanics*/,
                                                                   bool withAnimation) {
  // An opened cell drops its views at once, with no hide animation.
  if (state_ != CharacterState::Default) {
    for (auto& [flag, view] : mechanicsViews) SetViewActive(view, false);
    return {};
  }
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  for (CrosswordMechanics type : CrosswordMechanicsExtensions::CrosswordMechanicsTypes()) {
    if (!CrosswordMechanicsExtensions::Contains(crosswordMechanics_, type)) continue;
    auto it = mechanicsViews.find(type);
    if (it == mechanicsViews.end() || !it->second) continue;
    kiln::Ref<MechanicsView> view = it->second;
    if (withAnimation) {
      kiln::Tween hide = view->PlayHideAnimation();
      // The view stays active until its hide animation completes; switched off now, the animation
      // would not be seen.
      kiln::OnCompletion(hide, [view] { SetViewActive(view, false); });
      // Joined, so several mechanics on one cell fade together and not one after another.
      sequence.Join(hide);
    } else {
      SetViewActive(view, false);
    }
  }
  return sequence;
}

CrosswordCharacterController::MechanicsView* CrosswordCharacterController::GetMechanicsView(
    CrosswordMechanics mechanics) const {
  auto it = mechanicsViews.find(mechanics);
  return it == mechanicsViews.end() ? nullptr : it->second.Get();
}

bool CrosswordCharacterController::AllowedForHint(bool /*silenceCheck*/) const { return IsHintable(); }

bool CrosswordCharacterController::IsHintable() const { return !IsEmpty() && state_ == CharacterState::Default; }

void CrosswordCharacterController::OnClick() { Click.Raise(*this); }

void CrosswordCharacterController::OnPointerClick(kiln::PointerEventData& /*eventData*/) { OnClick(); }

void CrosswordCharacterController::GetOriginalRect() { originalRect = GetRectTransform().Size(); }

}  // namespace Corvane::Screens::Game::Crossword
