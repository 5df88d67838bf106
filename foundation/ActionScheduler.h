#pragma once
// A repeating countdown its owner advances once per frame: the action runs each
// time the countdown drops below zero, and the countdown starts again.
#include <functional>

namespace Corvane::Models {

class ActionScheduler {
 public:
  ActionScheduler(float scheduleTime, std::function<void()> action)
      : scheduleTime_(scheduleTime), action_(std::move(action)), timer_(scheduleTime) {}

  void Reset() { timer_ = scheduleTime_; }
  // Advances by the frame's duration.
  void Update();
  // Advances by dt seconds.
  void Update(float dt);
  float TimeLeft() const { return timer_; }

 private:
  float scheduleTime_;
  std::function<void()> action_;
  float timer_;
};

}  // namespace Corvane::Models
