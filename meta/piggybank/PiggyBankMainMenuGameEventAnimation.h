#pragma once
// The piggy bank's main-menu animation: 1.3 s into the group of the star box.
//
// Least form: the piggy-bank widget's own animation; the coins' flight comes with the
// piggy bank.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class PiggyBankMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  float Delay() const override { return 1.3f; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override {
    return BaseThenWidgetAnimation(continueAnimationSequence);
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
