#pragma once
// The main-menu animation of one queued event, built on the Play button, the event
// and the event's widget (which may be missing). Animations of one priority play
// together, each after its delay; lower priorities play first.
//
// The base shows the widget's state from before the event and plays an empty
// sequence. An animation only shows what its event paid: the payment itself was
// stored when the event was earned, so a run that ends before the main menu plays
// loses nothing.
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/BaseMainMenuGameEventView.h"

namespace Corvane::Views::MainScreen::MainMenu {
class PlayGameButton;
}

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class BaseMainMenuGameEventAnimation {
 public:
  BaseMainMenuGameEventAnimation(kiln::Ref<PlayGameButton> playGameButton,
                                 std::shared_ptr<const BaseMainMenuGameEvent> gameEvent,
                                 kiln::Ref<BaseMainMenuGameEventView> view)
      : playGameButton_(std::move(playGameButton)), gameEvent_(std::move(gameEvent)), view_(std::move(view)) {}
  virtual ~BaseMainMenuGameEventAnimation() = default;

  virtual int Priority() const { return 0; }
  // Seconds after the start of its group.
  virtual float Delay() const { return 0; }
  GameEvents::GameEvent GameEvent() const { return gameEvent_->GameEvent(); }
  // The widget's SetupViewState with the event, when there is a widget.
  virtual void InitViewState();
  // The animation's tween. It may call the continuation with false to hold the
  // caller's sequence and with true to let it go on.
  virtual kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence);

 protected:
  // The base animation followed by the widget's UpdateViewState for the event, when
  // there is a widget and it animates.
  kiln::Sequence BaseThenWidgetAnimation(const std::function<void(bool)>& continueAnimationSequence);

  kiln::Ref<PlayGameButton> playGameButton_;
  std::shared_ptr<const BaseMainMenuGameEvent> gameEvent_;
  kiln::Ref<BaseMainMenuGameEventView> view_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
