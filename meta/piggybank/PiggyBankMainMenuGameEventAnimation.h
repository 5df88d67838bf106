#pragma once
// The coins a level put into the piggy bank fly from the Play button into the piggy
// (a failing flight when the piggy was full already); the widget's count catches up
// as they land, and once more should the sequence be cut short. 1.3 s into its group.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class PiggyBankMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  float Delay() const override { return 1.3f; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
