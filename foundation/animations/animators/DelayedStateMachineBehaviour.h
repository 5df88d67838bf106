#pragma once
// Fires an idle animation after a random pause: whenever the animator on its object
// enters a state tagged "DefaultState", the trigger "PlayAnimation" is set after a
// delay drawn from [minDelay, maxDelay] seconds. The engine's animator has no state
// behaviours, so this component listens to the animator's state entries instead.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Corvane::Animations::Animators {

class DelayedStateMachineBehaviour : public kiln::Component {
 public:
  static constexpr const char* kDefaultStateTag = "DefaultState";
  static constexpr const char* kPlayAnimationTrigger = "PlayAnimation";

  float minDelay = 4;
  float maxDelay = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStateEnter();
  kiln::Subscription stateEntered_;
};

}  // namespace Corvane::Animations::Animators
