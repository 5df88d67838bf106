#pragma once
// One pooled board cell: its letter (empty for a cell outside every word), its state,
// the mechanics that sit on it and their views. The label stays empty until a show
// animation puts the upper-case letter in it. Every animation acts on the cell's
// rect transform and is found again by that target.
#include <map>
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/media/Material.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "game/GameCharacterPoolItem.h"
#include "game/crossword/CharacterState.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "game/crossword/mechanics/views/BaseCrosswordMechanicsView.h"

namespace Corvane::Screens::Game::Crossword {

class CrosswordCharacterController : public GameCharacterPoolItem, public kiln::IPointerClickHandler {
 public:
  using CrosswordMechanics = Mechanics::CrosswordMechanics;
  using MechanicsView = Mechanics::Views::BaseCrosswordMechanicsView;

  // Growth of a show, hint or pulse animation and the time of each half.
  static constexpr float kAnimationScale = 1.3f;
  static constexpr float kAnimationHalfDuration = 0.3f;

  // Scene values.
  kiln::Ref<kiln::GameObject> contentView;
  kiln::Ref<kiln::Image> backgroundImage;
  kiln::Ref<kiln::RichTextLabel> characterText;
  std::map<CharacterState, kiln::SpritePtr> backgroundStateSprites;
  std::map<CharacterState, kiln::MaterialPtr> backgroundStateColors;
  std::map<CrosswordMechanics, kiln::Ref<MechanicsView>> mechanicsViews;
  kiln::Vector2 originalRect;

  // Raised with the cell (and, for Hinted and Found, the animation just built).
  // Releasing the cell to its pool drops every subscriber.
  kiln::Event<CrosswordCharacterController&> Click;
  kiln::Event<CrosswordCharacterController&, kiln::Tween> Hinted;
  kiln::Event<CrosswordCharacterController&, kiln::Tween> Found;
  kiln::Event<CrosswordCharacterController&> MechanicsUpdate;

  // Pool slots.
  Corvane::Models::Pool::PoolKey GetKey() const override { return GameCharacter::Crossword; }

  // A fresh cell for `character` (one lower-case letter, or empty): content shown
  // only for a letter, label cleared, state Default, no mechanic flags.
  void Setup(const std::string& character);
  // Applies the visuals of the current State (the argument does not choose it).
  void SetState(CharacterState state);
  // Opens the letter as found. Animated: after `delay`, shows the letter, grows to
  // 1.3 and back in 0.3 s each, raises Found and returns the sequence. Not animated:
  // shows the letter now, raises Found and returns nothing; the state turns Found on
  // the next tween update.
  kiln::Tween PlayShowCharacterAnimation(float delay, bool animated);
  // As the show animation for a hint: the state is Hinted at once and Hinted is
  // raised. Nothing at all for a Found cell.
  kiln::Tween PlayShowHintAnimation(float delay, bool animated);
  // Stops the cell's tweens and grows to 1.3 and back, 0.3 s each, after `delay`.
  void PlayPulseAnimation(float delay);
  // Stops every tween on the cell and its label without completing them.
  void ResetAnimations();
  // Hinted unless Found.
  void MarkHinted();
  // Changes the mechanic flags (None clears them), shows or hides their views and
  // raises MechanicsUpdate; returns the views' animation, or nothing.
  kiln::Tween UpdateMechanics(CrosswordMechanics mechanics, bool withAnimation);
  kiln::Tween ActivateMechanicsViews(CrosswordMechanics mechanics, bool withAnimation);
  kiln::Tween DeactivateMechanicsViews(CrosswordMechanics mechanics, bool withAnimation);
  // The cell's view for that flag; null when it has none.
  MechanicsView* GetMechanicsView(CrosswordMechanics mechanics) const;
  // A letter in state Default (the argument has no effect).
  bool AllowedForHint(bool silenceCheck = false) const;
  bool IsHintable() const;
  bool IsEmpty() const { return character_.empty(); }
  void OnClick();
  void OnPointerClick(kiln::PointerEventData& eventData) override;
  // Records the cell's current rect size as its original size.
  void GetOriginalRect();

  kiln::RectTransform& GetRectTransform();
  const std::string& Character() const { return character_; }
  CharacterState State() const { return state_; }
  CrosswordMechanics GetCrosswordMechanics() const { return crosswordMechanics_; }
  kiln::Vector2 OriginalRect() const { return originalRect; }

 protected:
  void OnReleasePoolItem() override;

 private:
  // The first step of the show and hint animations.
  kiln::Sequence BuildShowSequence(float delay, bool animated, bool markFound);
  void ShowLetter();

  std::string character_;
  CharacterState state_ = CharacterState::Default;
  CrosswordMechanics crosswordMechanics_ = CrosswordMechanics::None;
  kiln::Ref<kiln::RectTransform> rectTransform_;
};

}  // namespace Corvane::Screens::Game::Crossword
