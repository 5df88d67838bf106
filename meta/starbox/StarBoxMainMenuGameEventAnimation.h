#pragma once
// The star box's main-menu animation, in the group after the level complete.
//
// Least form: the star-box widget's own animation; the star flight and the box's
// reward come with the star box.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class StarBoxMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override {
    return BaseThenWidgetAnimation(continueAnimationSequence);
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
