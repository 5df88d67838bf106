#pragma once
// Runs an animator controller on the frame clock (scaled time times `speed`).
// Triggers stay set until a transition takes them or they are reset. Transitions
// are checked after each advance, any-state ones first, in the order they were
// added; one transition per frame. OnStateEntered names each state entered.
#include <map>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/media/AnimatorController.h"

namespace kiln {

struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0;  // 1 per pass through the state; grows past 1
  float length = 0;
  bool loop = false;
  bool IsName(const std::string& n) const { return n == name; }
  bool IsTag(const std::string& t) const { return t == tag; }
};

class Animator : public Component {
 public:
  // A stable hash of a name (states, tags, parameters), the same for the whole run.
  static int StringToHash(const std::string& name);

  float speed = 1;
  Event<const std::string&> OnStateEntered;

  const AnimatorControllerPtr& Controller() const { return controller_; }
  // Starts the controller from its default state.
  void SetController(AnimatorControllerPtr controller);

  // Jumps to the state (an unknown name logs a warning and changes nothing).
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
  void SetBool(const std::string& name, bool v) { bools_[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int v) { ints_[name] = v; }
  int GetInteger(const std::string& name) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Runs the machine by dt seconds now (the frame does this with its own time).
  void Advance(float dt);

 protected:
  void Update() override;

 private:
  void Enter(const AnimatorState& state, float normalizedTime);
  AnimatorControllerPtr controller_;
  const AnimatorState* current_ = nullptr;
  float normalized_ = 0;
  std::set<std::string> triggers_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
};

}  // namespace kiln
