#pragma once
// The state machine an animator runs: states with a tag, a length and a speed, and
// transitions from a state (or from any state) to another, taken when their trigger
// is set or, without a trigger, when the state has played to `exitTime` (normalized:
// 1 = its end). The first state added is the default one.
#include <memory>
#include <string>
#include <vector>

namespace kiln {

struct AnimatorState {
  std::string name;
  std::string tag;
  float length = 1;  // seconds at speed 1
  float speed = 1;
  bool loop = false;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::string trigger;  // empty: on exit time
  float exitTime = 1;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  AnimatorController& AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    return *this;
  }
  AnimatorController& AddTransition(AnimatorTransition t) {
    transitions_.push_back(std::move(t));
    return *this;
  }
  const AnimatorState* FindState(const std::string& name) const {
    for (auto& s : states_)
      if (s.name == name) return &s;
    return nullptr;
  }
  const AnimatorState* DefaultState() const { return states_.empty() ? nullptr : &states_.front(); }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace kiln
