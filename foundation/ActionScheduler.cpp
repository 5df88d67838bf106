/*
 * Runs an action at most once per update, dropping any overshoot when the countdown restarts.
 */
#include "foundation/ActionScheduler.h"

#include "engine/Time.h"

namespace Corvane::Models {

void ActionScheduler::Update() { Update(kiln::Time::DeltaTime()); }

void ActionScheduler::Update(float dt) {
  timer_ -= dt;
  if (timer_ >= 0) return;
  if (action_) action_();
  timer_ = scheduleTime_;
}

}  // namespace Corvane::Models
