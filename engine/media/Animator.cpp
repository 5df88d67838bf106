/*
 * Steps a state machine: Advance moves the current state's normalized time on, then looks for a
 * transition to take. SetController, Play and Advance all change state through Enter. Of the
 * stored parameters only triggers steer transitions; bools, floats and integers are just kept for
 * reading back.
 */
#include "engine/media/Animator.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace kiln {

int Animator::StringToHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h);
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  current_ = nullptr;
  // Pending triggers go with the old controller, while the other parameters stay. Without a
  // default state current_ stays null and Advance does nothing.
  triggers_.clear();
  if (controller_)
    if (const AnimatorState* s = controller_->DefaultState()) Enter(*s, 0);
}

void Animator::Enter(const AnimatorState& state, float normalizedTime) {
  // Points into the controller's own list, so its states must all be added before it runs.
  current_ = &state;
  normalized_ = normalizedTime;
  OnStateEntered.Raise(state.name);
}

void Animator::Play(const std::string& state, int, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    Log::Warning("[Animator] state not found: '" + state + "'");
    return;
  }
  Enter(*s, normalizedTime);
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (!current_) return info;
  info.name = current_->name;
  info.tag = current_->tag;
  info.shortNameHash = StringToHash(current_->name);
  info.tagHash = StringToHash(current_->tag);
  info.normalizedTime = normalized_;
  info.length = current_->length;
  info.loop = current_->loop;
  return info;
}

void Animator::Advance(float dt) {
  if (!controller_ || !current_) return;
  float length = current_->length > 0 ? current_->length : 0;
  float before = normalized_;
  // Half a second in a 2 s state at speed 1 adds 0.25. A state without length is at its end at
  // once.
  if (length > 0) normalized_ += dt * speed * current_->speed / length;
  else normalized_ = 1;
  auto& transitions = controller_->Transitions();
  for (int pass = 0; pass < 2; ++pass)
    for (auto& t : transitions) {
      if ((pass == 0) != t.from.empty()) continue;
      if (pass == 1 && t.from != current_->name) continue;
      // Without this an any-state transition on exit time would re-enter its own target; a trigger
      // may still restart it.
      if (pass == 0 && t.to == current_->name && t.trigger.empty()) continue;
      // Exit time counts only in the step that crosses it: 0.8 to 1.05 passes 1, the next step
      // does not.
      bool go = t.trigger.empty() ? before < t.exitTime && normalized_ >= t.exitTime : triggers_.count(t.trigger) != 0;
      if (!go) continue;
      const AnimatorState* target = controller_->FindState(t.to);
      if (!target) continue;
      // Taken only once the target is found, so a trigger naming an unknown state stays set.
      if (!t.trigger.empty()) triggers_.erase(t.trigger);
      Enter(*target, 0);
      return;
    }
}

void Animator::Update() { Advance(Time::DeltaTime()); }

}  // namespace kiln
