#pragma once
// A level earned a star-box star: the stars now and before.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class StarBoxMainMenuGameEvent : public BaseMainMenuGameEvent {
 public:
  StarBoxMainMenuGameEvent(int starsCount, int previouslyStarsCount) : StarsCount(starsCount), PreviouslyStarsCount(previouslyStarsCount) {}
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::StarBox;
  }

  int StarsCount;
  int PreviouslyStarsCount;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
