#pragma once
// The star a level earned flies from the Play button into the star box: it pops up
// over the button, bounces, then curves into the box's star icon, shrinking, fading
// and turning; then the box shows its new count.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class StarBoxMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
