/*
 * Keeps a list of triggers and one idle counter that each fixed step increases. The smallest time
 * among triggers not yet fired is cached, so most steps end after one comparison; whatever changes
 * the list or the fired marks must call Recompute afterwards. Callbacks run from copies through
 * GuardedCall, since they may change the list.
 */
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
  t.Id = ++nextId_;
  triggerActions_.push_back(std::move(t));
  Recompute();
  return nextId_;
}

void PlayerIdleChecker::Unsubscribe(long long id) {
  auto it = std::find_if(triggerActions_.begin(), triggerActions_.end(),
                         [id](const TimeTriggerAction& t) { return t.Id == id; });
  if (it == triggerActions_.end()) return;
  triggerActions_.erase(it);
  Recompute();
}

void PlayerIdleChecker::Recompute() {
  // With no armed trigger the minimum stays at the largest float, which keeps FixedUpdate
  // returning early. With triggers at 5 and 10 it is 5, and becomes 10 once the first has fired.
  float min = std::numeric_limits<float>::max();
  for (auto& t : triggerActions_)
    if (!t.IsCalled) min = std::min(min, t.TimeToCallAction);
  minTriggerTime_ = min;
}

void PlayerIdleChecker::FixedUpdate() {
  idlenessTime_ += kiln::Time::FixedDeltaTime();
  if (idlenessTime_ < minTriggerTime_) return;
  // Actions may subscribe or unsubscribe: walk by id over a snapshot.
  std::vector<long long> due;
  for (auto& t : triggerActions_)
    if (!t.IsCalled && t.TimeToCallAction <= idlenessTime_) due.push_back(t.Id);
  for (long long id : due) {
    auto it = std::find_if(triggerActions_.begin(), triggerActions_.end(),
                           [id](const TimeTriggerAction& t) { return t.Id == id; });
    if (it == triggerActions_.end()) continue;
    // Marked while the iterator is still valid; the action may add or remove triggers, which is
    // also why it is copied before the call.
    it->IsCalled = true;
    Action action = it->IdleAction;
    if (action) kiln::GuardedCall("[PlayerIdleChecker] idle action", action);
  }
  // Fired single-call triggers leave the list; the others stay marked until Press re-arms them.
  std::erase_if(triggerActions_, [](const TimeTriggerAction& t) { return t.IsSingleCall && t.IsCalled; });
  Recompute();
}

void PlayerIdleChecker::Press() {
  idlenessTime_ = 0;
  // Active actions are collected first and run last, so one that subscribes or unsubscribes cannot
  // disturb this loop and finds the counter and marks already reset.
  std::vector<Action> active;
  for (auto& t : triggerActions_) {
    if (t.IsCalled && t.ActiveAction) active.push_back(t.ActiveAction);
    t.IsCalled = false;
  }
  Recompute();
  for (auto& a : active) kiln::GuardedCall("[PlayerIdleChecker] active action", a);
}

}  // namespace com::qvx::Utils
