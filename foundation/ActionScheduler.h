#pragma once
// A repeating countdown its owner advances once per frame: the action runs each
// time the countdown drops below zero, and the countdown starts again.
#include <functional>

namespace Corvane::Models {

class ActionScheduler {
 public:
  ActionScheduler(float scheduleTime, std::function<void()> action)
      : _scheduleTime(scheduleTime), _action(std::move(action)), _timer(scheduleTime) {}

  void Reset() { _timer = _scheduleTime; }
  // Advances by the frame's duration.
  void Update();
  // Advances by dt seconds.
  void Update(float dt);
  float TimeLeft() const { return _timer; }

 private:
  float _scheduleTime;
  std::function<void()> _action;
  float _timer;
};

}  // namespace Corvane::Models
