#pragma once
// One letter of the wheel, a pooled item (key Alphabet). Its label shows the letter
// in upper case; its highlight image shows only while it is selected, and the label
// takes the font material of its state.
#include <map>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/GameCharacterPoolItem.h"

namespace Corvane::Screens::Game::Alphabet {

class GameAlphabetCharacterController : public Corvane::Screens::Game::GameCharacterPoolItem {
 public:
  enum class CharacterState : int { Default = 0, Selected = 1, Tutorial = 2 };

  // Scene values.
  kiln::Ref<kiln::RectTransform> contentPanel;
  kiln::Ref<kiln::RichTextLabel> characterText;
  kiln::Ref<kiln::Image> backgroundImage;
  kiln::Ref<kiln::RectTransform> rectTransform;
  std::map<CharacterState, kiln::MaterialPtr> labelStateMaterials;

  // Puts the letter (lower case, as the level gives it) at an anchored position of
  // its home parent, as that parent's last child, in its default state, active.
  void SetupCharacterCell(const std::string& character, kiln::Vector2 position, kiln::Transform* parent);
  void SetState(CharacterState state);
  // Stores the state the letter returns to when released, and shows it.
  void SetDefaultState(CharacterState state);
  // Stops the content panel's and the highlight's tweens and shows the default state.
  void ResetAnimations();
  void PlaySelectAnimation();
  void PlayUnselectAnimation();
  // Under another parent keeping its place on screen, or home for null.
  void SetParent(kiln::Transform* parent);

  Corvane::Models::Pool::PoolKey GetKey() const override { return GameCharacter::Alphabet; }

  kiln::RectTransform* RectTransform() const;
  bool IsSelected() const { return isSelected_; }
  const std::string& Character() const { return character_; }
  CharacterState State() const { return state_; }
  CharacterState DefaultState() const { return defaultState_; }

 private:
  std::string character_;
  bool isSelected_ = false;
  CharacterState state_ = CharacterState::Default;
  CharacterState defaultState_ = CharacterState::Default;
  kiln::Ref<kiln::Transform> baseParent_;
};

}  // namespace Corvane::Screens::Game::Alphabet
