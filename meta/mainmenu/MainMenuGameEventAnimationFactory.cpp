/*
 * Turns a queued event into the animation object that plays it, choosing the class by the event's
 * kind. The button, event and widget are taken by value and moved on into the new animation, which
 * then shares ownership of the event. A new kind needs its own case here, or queuing it ends in
 * the exception.
 */
#include "meta/mainmenu/MainMenuGameEventAnimationFactory.h"

#include <stdexcept>

#include "meta/chapters/ChapterMainMenuGameEventAnimation.h"
#include "meta/mainmenu/LevelCompleteMainMenuGameEventAnimation.h"
#include "meta/piggybank/PiggyBankMainMenuGameEventAnimation.h"
#include "meta/quests/QuestCompletedGameEventAnimation.h"
#include "meta/quests/QuestProgressGameEventAnimation.h"
#include "meta/starbox/StarBoxMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

namespace {
// Takes its arguments by reference and moves them out, so the caller's variables are spent
// afterwards; each case therefore returns straight away.
template <class Animation>
std::shared_ptr<BaseMainMenuGameEventAnimation> Make(kiln::Ref<PlayGameButton>& playGameButton,
                                                     std::shared_ptr<const BaseMainMenuGameEvent>& gameEvent,
                                                     kiln::Ref<BaseMainMenuGameEventView>& view) {
  return std::make_shared<Animation>(std::move(playGameButton), std::move(gameEvent), std::move(view));
}
}  // namespace

std::shared_ptr<BaseMainMenuGameEventAnimation> MainMenuGameEventAnimationFactory::GetAnimation(
    kiln::Ref<PlayGameButton> playGameButton, std::shared_ptr<const BaseMainMenuGameEvent> gameEvent,
    kiln::Ref<BaseMainMenuGameEventView> view) const {
  // The event must not be null, since its kind is read before anything else. The default branch
  // can still read it for the message because no Make has run on that path.
  switch (gameEvent->GameEvent()) {
    case GameEvent::StarBox: return Make<StarBoxMainMenuGameEventAnimation>(playGameButton, gameEvent, view);
    case GameEvent::PiggyBank: return Make<PiggyBankMainMenuGameEventAnimation>(playGameButton, gameEvent, view);
    case GameEvent::LevelComplete:
      return Make<LevelCompleteMainMenuGameEventAnimation>(playGameButton, gameEvent, view);
    case GameEvent::Chapter: return Make<ChapterMainMenuGameEventAnimation>(playGameButton, gameEvent, view);
    case GameEvent::QuestCompleted: return Make<QuestCompletedGameEventAnimation>(playGameButton, gameEvent, view);
    case GameEvent::QuestProgress: return Make<QuestProgressGameEventAnimation>(playGameButton, gameEvent, view);
    default:
      throw std::out_of_range("[MainMenuGameEventAnimationFactory] no animation for the event " +
                              kiln::EnumName(gameEvent->GameEvent()));
  }
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
