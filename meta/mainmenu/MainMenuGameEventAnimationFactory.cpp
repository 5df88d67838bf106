#include "meta/mainmenu/MainMenuGameEventAnimationFactory.h"

#include <stdexcept>

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

std::shared_ptr<BaseMainMenuGameEventAnimation> MainMenuGameEventAnimationFactory::GetAnimation(
    kiln::Ref<PlayGameButton> playGameButton, std::shared_ptr<const BaseMainMenuGameEvent> gameEvent,
    kiln::Ref<BaseMainMenuGameEventView> view) const {
  switch (gameEvent->GameEvent()) {
    case GameEvent::StarBox:
    case GameEvent::PiggyBank:
    case GameEvent::LevelComplete:
    case GameEvent::Chapter:
    case GameEvent::QuestCompleted:
    case GameEvent::QuestProgress:
      return std::make_shared<BaseMainMenuGameEventAnimation>(std::move(playGameButton), std::move(gameEvent),
                                                              std::move(view));
    default:
      throw std::out_of_range("[MainMenuGameEventAnimationFactory] no animation for the event " +
                              kiln::EnumName(gameEvent->GameEvent()));
  }
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
