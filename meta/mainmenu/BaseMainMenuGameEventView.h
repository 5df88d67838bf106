#pragma once
// Base of the main-menu widgets of the meta-game features. A widget names the event
// kind it shows, says whether it is visible now, shows its state from before an
// event, and answers the animation that brings it to the state after the event.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/tween/Tween.h"
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class BaseMainMenuGameEventView : public kiln::Component {
 public:
  // Scene field.
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent gameEvent = GameEvent::LevelComplete;

  // Raised when the widget is tapped.
  kiln::Event<> EventClick;

  virtual bool IsVisible() const { return true; }
  virtual void SetupViewState(const BaseMainMenuGameEvent& /*gameEvent*/) {}
  // The widget's animation for the event; an inactive tween when it has none.
  virtual kiln::Tween UpdateViewState(const BaseMainMenuGameEvent& /*gameEvent*/) { return {}; }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
