#pragma once
// The completed quest's main-menu animation: it plays last, after every other group.
// It holds the main-menu sequence, opens the quest dialog (which pays the reward by
// itself) and lets the sequence go on once the reward has been received.
#include <memory>

#include "engine/Event.h"
#include "meta/mainmenu/BaseMainMenuGameEventAnimation.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations {

class QuestCompletedGameEventAnimation : public BaseMainMenuGameEventAnimation {
 public:
  using BaseMainMenuGameEventAnimation::BaseMainMenuGameEventAnimation;
  int Priority() const override { return 6; }
  kiln::Tween StartAnimation(std::function<void(bool)> continueAnimationSequence) override;

 private:
  struct Waiting {
    std::function<void(bool)> continueAnimationSequence;
    kiln::Subscription rewardReceived;
  };
  std::shared_ptr<Waiting> waiting_;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents::Animations
