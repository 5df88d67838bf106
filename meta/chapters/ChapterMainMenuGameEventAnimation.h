#pragma once
// The chapter change on the main menu: it plays first and alone. The chapters dialog
// opens in its ceremony mode on the previous chapter and unlocks the new one; a
// second later the widget moves on to the new chapter and its background. The gift
// was stored with the level that reached the chapter: the ceremony only shows it.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class ChapterMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  int Priority() const override { return -10; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
