#include "foundation/ActionScheduler.h"

#include "engine/Time.h"

namespace Corvane::Models {

void ActionScheduler::Update() { Update(kiln::Time::DeltaTime()); }

void ActionScheduler::Update(float dt) {
  _timer -= dt;
  if (_timer >= 0) return;
  if (_action) _action();
  _timer = _scheduleTime;
}

}  // namespace Corvane::Models
