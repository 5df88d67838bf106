/*
 * Shows one letter cell and switches its look between states. Setup stores the home parent and
 * resets the default state; selecting overrides the shown state, and unselecting goes back to the
 * stored default. State changes end in SetState, which alone switches the highlight on or off and
 * picks the label's material.
 */
#include "game/alphabet/GameAlphabetCharacterController.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Screens::Game::Alphabet {

void GameAlphabetCharacterController::SetupCharacterCell(const std::string& character, kiln::Vector2 position,
                                                         kiln::Transform* parent) {
  baseParent_ = parent;
  character_ = character;
  isSelected_ = false;
  if (auto* label = characterText.Get()) label->SetText(kiln::Text::ToUpper(character));
  // A pooled cell may still show its last use, so both the stored and the shown state are reset.
  SetDefaultState(CharacterState::Default);
  if (parent) GetTransform().SetParent(parent, false);
  // Comes after the parenting, because an anchored position is measured against the parent.
  if (auto* rect = RectTransform()) rect->SetAnchoredPosition(position);
  GetTransform().SetAsLastSibling();
  GetGameObject().SetActive(true);
}

void GameAlphabetCharacterController::SetState(CharacterState state) {
  state_ = state;
  if (auto* highlight = backgroundImage.Get()) highlight->GetGameObject().SetActive(state == CharacterState::Selected);
  if (auto* label = characterText.Get()) {
    auto it = labelStateMaterials.find(state);
    // A state without an entry leaves the label in the material it already had.
    if (it != labelStateMaterials.end()) label->SetFontMaterial(it->second);
  }
}

void GameAlphabetCharacterController::SetDefaultState(CharacterState state) {
  defaultState_ = state;
  SetState(state);
}

void GameAlphabetCharacterController::ResetAnimations() {
  if (auto* content = contentPanel.Get()) kiln::Tweening::KillTarget(content);
  if (auto* highlight = backgroundImage.Get()) kiln::Tweening::KillTarget(highlight);
  SetState(defaultState_);
}

void GameAlphabetCharacterController::PlaySelectAnimation() {
  ResetAnimations();
  // Has to follow the reset, which puts the default state back.
  SetState(CharacterState::Selected);
}

void GameAlphabetCharacterController::PlayUnselectAnimation() {
  ResetAnimations();
  SetState(defaultState_);
}

void GameAlphabetCharacterController::SetParent(kiln::Transform* parent) {
  // With the home parent gone as well, the letter stays where it is.
  kiln::Transform* target = parent ? parent : baseParent_.Get();
  if (target) GetTransform().SetParent(target, true);
}

kiln::RectTransform* GameAlphabetCharacterController::RectTransform() const {
  if (auto* rect = rectTransform.Get()) return rect;
  return kiln::GetRectTransform(GetGameObject());
}

}  // namespace Corvane::Screens::Game::Alphabet
