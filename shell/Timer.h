#pragma once
// A named wall-clock deadline, in local time or in UTC. Its subscribers are told
// the whole seconds left (rounded, halves to even) or -1 once the deadline has
// passed, when the timer is removed from the controller and no longer updated.
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"

namespace Corvane::Modules::Timer {

using TimerCallback = std::function<void(long long)>;

class Timer {
 public:
  // Stores the values, then subscribes the callback (see AddCallbacks).
  Timer(std::string key, kiln::DateTime finish, TimerCallback callback, bool isUtc,
        kiln::Subscription& subscription);

  const std::string& Key() const { return Key_; }
  kiln::DateTime FinishDate() const { return dateTimeFinish_; }
  bool IsUtc() const { return IsUtc_; }
  size_t SubscriberCount() const { return Callbacks.Count(); }
  // Whether the last update found the deadline passed (it reported -1).
  bool Expired() const { return expired_; }

  // Subscribes, then updates at once with the current time of the timer's kind, so
  // every subscriber is told the remaining seconds. The token unsubscribes.
  [[nodiscard]] kiln::Subscription AddCallbacks(TimerCallback callback);
  void RemoveCallbacks(kiln::Subscription& subscription) { subscription.Reset(); }
  // The current local or UTC time, whichever the timer compares with.
  kiln::DateTime CurrentTime() const;
  void UpdateTimer(kiln::DateTime now);

 private:
  std::string Key_;
  kiln::DateTime dateTimeFinish_;
  bool IsUtc_;
  bool expired_ = false;
  kiln::Event<long long> Callbacks;
};

}  // namespace Corvane::Modules::Timer
