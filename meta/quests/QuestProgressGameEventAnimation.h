#pragma once
// The quest progress's main-menu animation, 0.7 s into its group: one icon per unit
// of progress flies from the Play button to the quest widget, whose bar starts
// filling as the first lands.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class QuestProgressGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  float Delay() const override { return 0.7f; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
