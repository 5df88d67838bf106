#pragma once
// Tells how long the player has been idle and runs actions at chosen idle times.
// Idleness grows by the fixed step; a press on the checker's own object (a
// full-screen catcher) resets it, runs the active action of every trigger that had
// fired and re-arms them all.
#include <functional>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "foundation/KilnSingleton.h"

namespace com::qvx::Utils {

class PlayerIdleChecker : public Corvane::Utils::Singletons::KilnSingleton<PlayerIdleChecker>,
                          public kiln::IPointerDownHandler {
 public:
  using Action = std::function<void()>;
  struct TimeTriggerAction {
    float TimeToCallAction = 0;
    Action IdleAction;
    Action ActiveAction;
    bool IsSingleCall = false;
    bool IsCalled = false;
    long long Id = 0;
  };

  // Returns the trigger's id, by which Unsubscribe removes it.
  long long Subscribe(float timeToCallAction, Action idleAction, Action activeAction, bool isSingleCall);
  // Removes the first trigger with that id; nothing happens when there is none.
  void Unsubscribe(long long id);
  float IdlenessTime() const { return idlenessTime_; }
  float MinTriggerTime() const { return minTriggerTime_; }
  size_t TriggerCount() const { return triggerActions_.size(); }

  // The player pressed: idleness starts again.
  void OnPointerDown(kiln::PointerEventData&) override { Press(); }
  void Press();

 protected:
  void FixedUpdate() override;

 private:
  void Recompute();
  float idlenessTime_ = 0;
  float minTriggerTime_ = -1;
  std::vector<TimeTriggerAction> triggerActions_;
  long long nextId_ = 0;
};

}  // namespace com::qvx::Utils
