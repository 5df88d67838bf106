#pragma once
// Owns the named timers and checks them every 0.3 s of game time and when the
// application resumes. Lives across scene loads. The timers are not stored: after
// a restart every feature starts its timers again from its own finish date.
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/TimeSpan.h"
#include "foundation/KilnSingleton.h"
#include "shell/Timer.h"

namespace Corvane::Modules::Timer {

class TimerController : public Utils::Singletons::KilnSingleton<TimerController> {
 public:
  static constexpr const char* kCommonTimer = "CommonTimer";
  static constexpr double kTickInterval = 0.3;

  // With an existing key the callback only joins that timer (the finish date and
  // kind given are ignored). Otherwise a new timer is made; it is stored (and the
  // tick started) unless its deadline has passed already, in which case its
  // callback has been told -1 and nothing is stored. Returns the timer stored
  // under the key, null when there is none. The token unsubscribes the callback.
  std::shared_ptr<Timer> PlayTimer(const std::string& key, kiln::DateTime finish, TimerCallback callback, bool isUtc,
                                   kiln::Subscription& subscription);
  // Local time: now + span.
  std::shared_ptr<Timer> PlayTimer(const std::string& key, kiln::TimeSpan span, TimerCallback callback,
                                   kiln::Subscription& subscription);
  // Local time: the date of that tick count.
  std::shared_ptr<Timer> PlayTimer(const std::string& key, long long ticks, TimerCallback callback,
                                   kiln::Subscription& subscription);
  // A timer that never runs out.
  std::shared_ptr<Timer> PlayCommonTimer(TimerCallback callback, kiln::Subscription& subscription);

  // Removes the entry stored under the timer's key; the tick stops with the last one.
  void RemoveTimer(const Timer& timer);
  // Updates every timer with the current time of its kind, unless the application
  // is quitting. Timers may be added or removed meanwhile.
  void UpdateTimer();

  std::shared_ptr<Timer> Find(const std::string& key) const;
  size_t Count() const { return timers_.size(); }
  bool IsTicking() const { return tick_.IsRunning(); }

 protected:
  void Initialize() override { dontDestroyOnLoad = true; }
  void OnApplicationPause(bool paused) override;

 private:
  kiln::Routine Tick();
  std::map<std::string, std::shared_ptr<Timer>> timers_;
  kiln::RoutineHandle tick_;
};

}  // namespace Corvane::Modules::Timer
