#pragma once
// A level opened a new chapter: the chapter now and the one before.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class ChapterMainMenuGameEvent : public BaseMainMenuGameEvent {
 public:
  ChapterMainMenuGameEvent(int chapterId, int previouslyChapterId) : ChapterId(chapterId), PreviouslyChapterId(previouslyChapterId) {}
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::Chapter;
  }

  int ChapterId;
  int PreviouslyChapterId;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
