#pragma once
// A level was completed: the unlocked level now and the one before.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class LevelCompleteMainMenuGameEvent : public BaseMainMenuGameEvent {
 public:
  LevelCompleteMainMenuGameEvent(int currentLevel, int previouslyLevel)
      : CurrentLevel(currentLevel), PreviouslyLevel(previouslyLevel) {}
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::LevelComplete;
  }

  int CurrentLevel;
  int PreviouslyLevel;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
