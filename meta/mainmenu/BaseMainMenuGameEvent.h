#pragma once
// One queued main-menu event: what happened after a level, for the main menu to
// animate once it is shown.
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class BaseMainMenuGameEvent {
 public:
  virtual ~BaseMainMenuGameEvent() = default;
  virtual Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const = 0;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
