/*
 * Supplies the default steps of an event animation: the widget first takes its state from before
 * the event, then its own tween, if active, carries it to the state after.
 */
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

#include "engine/tween/Tweening.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

void BaseMainMenuGameEventAnimation::InitViewState() {
  if (BaseMainMenuGameEventView* view = view_.Get()) view->SetupViewState(*gameEvent_);
}

kiln::Tween BaseMainMenuGameEventAnimation::StartAnimation(std::function<void(bool)>) {
  return kiln::Tweening::NewSequence();
}

kiln::Sequence BaseMainMenuGameEventAnimation::BaseThenWidgetAnimation(
    const std::function<void(bool)>& continueAnimationSequence) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The qualified name skips virtual dispatch; a plain call would re-enter an override that calls
  // this helper, without end.
  kiln::Tween base = BaseMainMenuGameEventAnimation::StartAnimation(continueAnimationSequence);
  if (base.IsActive()) sequence.Append(base);
  if (BaseMainMenuGameEventView* view = view_.Get()) {
    kiln::Tween widget = view->UpdateViewState(*gameEvent_);
    if (widget.IsActive()) sequence.Append(widget);
  }
  return sequence;
}

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
