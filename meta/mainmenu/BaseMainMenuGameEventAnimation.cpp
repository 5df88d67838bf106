#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

#include "engine/tween/Tweening.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

void BaseMainMenuGameEventAnimation::InitViewState() {
  if (BaseMainMenuGameEventView* view = view_.Get()) view->SetupViewState(*gameEvent_);
}

kiln::Tween BaseMainMenuGameEventAnimation::StartAnimation(std::function<void(bool)>) {
  return kiln::Tweening::NewSequence();
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
