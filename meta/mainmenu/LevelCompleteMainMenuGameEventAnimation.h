#pragma once
// The level-complete animation of the main menu: the Play button counts from the
// previous level's number to the new one (its UpdateViewState).
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class LevelCompleteMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  int Priority() const override { return -1; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override {
    return BaseThenWidgetAnimation(continueAnimationSequence);
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
