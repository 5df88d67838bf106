#pragma once
// One pooled letter tile of the current word. Its animations act on its transform,
// its background image and its canvas group, and are found again by those targets.
#include <string>

#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "game/GameCharacterPoolItem.h"
#include "game/SelectWordResult.h"

namespace Corvane::Screens::Game {

class CurrentWordCharacterController : public GameCharacterPoolItem {
 public:
  // The shake of a wrong or already found word: angles (degrees) and times (s).
  static constexpr float kShakeFirstAngle = 20, ShakeFirstDuration = 0.07f;
  static constexpr float kShakeSecondAngle = -40, ShakeSecondDuration = 0.15f;
  static constexpr float kShakeBackDuration = 0.15f;
  static constexpr float FadeDuration = 0.3f;

  // Scene values.
  kiln::Ref<kiln::Image> backgroundImage;
  kiln::Ref<kiln::RichTextLabel> characterText;

  Corvane::Models::Pool::PoolKey GetKey() const override { return GameCharacter::CurrentWord; }

  // Stores the letter in lower case and shows it in upper case, opaque, at scale 1.
  void Setup(const std::string& character);
  // Shake (Wrong, AlreadyFound) and then fade out in 0.3 s.
  kiln::Tween PlayHideAnimation(SelectWordResult result);
  // Flies to the target's place and size over `duration` with a flight effect.
  kiln::Tween PlayAcceptAnimation(kiln::RectTransform& target, float duration);
  // Flies to the target's place fading out over `duration`.
  kiln::Tween PlayCollectAnimation(kiln::RectTransform& target, float duration);
  // Kills the tile's tweens without completing them; opaque, scale 1.
  void ResetAnimation();

  const std::string& Character() const { return character_; }
  kiln::RectTransform& GetRectTransform();
  kiln::CanvasGroup& GetCanvasGroup();

 protected:
  void Awake() override;

 private:
  std::string character_;
  kiln::Ref<kiln::RectTransform> rectTransform_;
  kiln::Ref<kiln::CanvasGroup> canvasGroup_;
};

}  // namespace Corvane::Screens::Game
