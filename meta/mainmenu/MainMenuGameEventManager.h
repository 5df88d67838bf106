#pragma once
// The main-menu events queued after levels, in the order they were queued, until the
// main-menu panel plays them.
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/mainmenu/BaseMainMenuGameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class MainMenuGameEventManager : public Corvane::Utils::Singletons::Singleton<MainMenuGameEventManager> {
 public:
  using EventPtr = std::shared_ptr<const BaseMainMenuGameEvent>;

  std::vector<EventPtr> gameEvents;

  void AddGameEvent(EventPtr gameEvent) { gameEvents.push_back(std::move(gameEvent)); }
  void ClearGameEvents() { gameEvents.clear(); }

 private:
  friend class Corvane::Utils::Singletons::Singleton<MainMenuGameEventManager>;
  MainMenuGameEventManager() = default;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
