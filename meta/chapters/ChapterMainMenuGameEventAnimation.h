#pragma once
// The chapter's main-menu animation: it plays first and alone.
//
// Least form: the chapter widget's own animation; the new background and the
// chapter's dialog come with the chapters.
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class ChapterMainMenuGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  int Priority() const override { return -10; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override {
    return BaseThenWidgetAnimation(continueAnimationSequence);
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
