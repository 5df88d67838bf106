#pragma once
// The completed quest's main-menu animation: it plays last, after every other group.
//
// Least form: the quest widget's own animation; the quest dialog it waits for comes
// with the quests.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class QuestCompletedGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  int Priority() const override { return 6; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override {
    return BaseThenWidgetAnimation(continueAnimationSequence);
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
