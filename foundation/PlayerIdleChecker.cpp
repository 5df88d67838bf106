#include "foundation/PlayerIdleChecker.h"

#include <algorithm>
#include <limits>

#include "engine/Guard.h"
#include "engine/Time.h"

namespace com::qvx::Utils {

long long PlayerIdleChecker::Subscribe(float timeToCallAction, Action idleAction, Action activeAction,
                                       bool isSingleCall) {
  TimeTriggerAction t;
  t.TimeToCallAction = timeToCallAction;
  t.IdleAction = std::move(idleAction);
  t.ActiveAction = std::move(activeAction);
  t.IsSingleCall = isSingleCall;
  t.Id = ++_nextId;
  _triggerActions.push_back(std::move(t));
  Recompute();
  return _nextId;
}

void PlayerIdleChecker::Unsubscribe(long long id) {
  auto it = std::find_if(_triggerActions.begin(), _triggerActions.end(),
                         [id](const TimeTriggerAction& t) { return t.Id == id; });
  if (it == _triggerActions.end()) return;
  _triggerActions.erase(it);
  Recompute();
}

void PlayerIdleChecker::Recompute() {
  float min = std::numeric_limits<float>::max();
  for (auto& t : _triggerActions)
    if (!t.IsCalled) min = std::min(min, t.TimeToCallAction);
  _minTriggerTime = min;
}

void PlayerIdleChecker::FixedUpdate() {
  _idlenessTime += kiln::Time::FixedDeltaTime();
  if (_idlenessTime < _minTriggerTime) return;
  // Actions may subscribe or unsubscribe: walk by id over a snapshot.
  std::vector<long long> due;
  for (auto& t : _triggerActions)
    if (!t.IsCalled && t.TimeToCallAction <= _idlenessTime) due.push_back(t.Id);
  for (long long id : due) {
    auto it = std::find_if(_triggerActions.begin(), _triggerActions.end(),
                           [id](const TimeTriggerAction& t) { return t.Id == id; });
    if (it == _triggerActions.end()) continue;
    it->IsCalled = true;
    Action action = it->IdleAction;
    if (action) kiln::GuardedCall("[PlayerIdleChecker] idle action", action);
  }
  std::erase_if(_triggerActions, [](const TimeTriggerAction& t) { return t.IsSingleCall && t.IsCalled; });
  Recompute();
}

void PlayerIdleChecker::Press() {
  _idlenessTime = 0;
  std::vector<Action> active;
  for (auto& t : _triggerActions) {
    if (t.IsCalled && t.ActiveAction) active.push_back(t.ActiveAction);
    t.IsCalled = false;
  }
  Recompute();
  for (auto& a : active) kiln::GuardedCall("[PlayerIdleChecker] active action", a);
}

}  // namespace com::qvx::Utils
