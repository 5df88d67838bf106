#pragma once
// Makes the main-menu animation of a queued event.
//
// Star box, piggy bank, level complete, chapter, quest completed and quest progress
// each get their own animation class; any other kind (rate us, sale) is an
// out-of-range argument (std::out_of_range).
#include <memory>

#include "engine/Object.h"
#include "foundation/Singleton.h"
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class MainMenuGameEventAnimationFactory : public Corvane::Utils::Singletons::Singleton<MainMenuGameEventAnimationFactory> {
 public:
  std::shared_ptr<BaseMainMenuGameEventAnimation> GetAnimation(kiln::Ref<PlayGameButton> playGameButton,
                                                               std::shared_ptr<const BaseMainMenuGameEvent> gameEvent,
                                                               kiln::Ref<BaseMainMenuGameEventView> view) const;

 private:
  friend class Corvane::Utils::Singletons::Singleton<MainMenuGameEventAnimationFactory>;
  MainMenuGameEventAnimationFactory() = default;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
