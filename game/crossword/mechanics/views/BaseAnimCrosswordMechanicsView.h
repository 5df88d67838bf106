#pragma once
// A mark drawn by one icon: it fades in (and grows, optionally overshooting to 1.3)
// when it comes into view and fades out when it goes. Starting an animation completes
// the one still running.
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "game/crossword/mechanics/views/BaseCrosswordMechanicsView.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

class BaseAnimCrosswordMechanicsView : public BaseCrosswordMechanicsView {
 public:
  static constexpr float kOverScale = 1.3f;

  // Scene values.
  kiln::Ref<kiln::Image> icon;
  bool createIconScaleAnim = true;
  bool overScale = false;
  float createIconDuration = 1;
  float hideIconDuration = 1.5f;

  kiln::Tween PlayCreateAnimation() override;
  kiln::Tween PlayHideAnimation() override;
  void ResetAnimation() override;
  void ResetView() override;

  kiln::Tween CurrentAnimation() const { return animation_; }

 protected:
  void Awake() override;
  kiln::Tween animation_;
  kiln::Vector3 originalIconScale_{1, 1, 1};
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
