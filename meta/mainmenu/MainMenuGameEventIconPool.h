#pragma once
// The pool of the icons main-menu animations fly, keyed by event kind; five are made
// per template while the game scene loads.
#include <vector>

#include "engine/Prefab.h"
#include "foundation/BaseGameObjectPool.h"
#include "meta/mainmenu/MainMenuGameEventIcon.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class MainMenuGameEventIconPool
    : public Corvane::Models::Pool::BaseGameObjectPool<MainMenuGameEventIcon, MainMenuGameEventIconPool> {
 public:
  // Scene field: the icon templates, at least one per kind that flies icons.
  std::vector<kiln::Prefab*> mainMenuGameEventIcons;

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return mainMenuGameEventIcons; }
  int CreateCount() const override { return 5; }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
