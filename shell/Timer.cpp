/*
 * Turns the distance between a fixed finish date and the current time into whole seconds for the
 * subscribers. The constructor subscribes through AddCallbacks like any later caller, so the first
 * report comes during construction. An update past the finish marks the timer expired and takes it
 * out of the controller before -1 is reported.
 */
#include "shell/Timer.h"

#include <cmath>

#include "shell/TimerController.h"

namespace Corvane::Modules::Timer {

Timer::Timer(std::string key, kiln::DateTime finish, TimerCallback callback, bool isUtc,
             kiln::Subscription& subscription)
    : Key_(std::move(key)), dateTimeFinish_(finish), IsUtc_(isUtc) {
  subscription = AddCallbacks(std::move(callback));
}

kiln::DateTime Timer::CurrentTime() const { return IsUtc_ ? kiln::DateTime::UtcNow() : kiln::DateTime::Now(); }

kiln::Subscription Timer::AddCallbacks(TimerCallback callback) {
  kiln::Subscription s = Callbacks.Add(std::move(callback));
  // Raises to every subscriber, so those already there hear the seconds again. The callback runs
  // before the caller has received its token.
  UpdateTimer(CurrentTime());
  return s;
}

void Timer::UpdateTimer(kiln::DateTime now) {
  // Only the instants count: the kinds of the two dates are not compared.
  double seconds = static_cast<double>(dateTimeFinish_.Ticks() - now.Ticks()) / kiln::TimeSpan::kTicksPerSecond;
  // 2.5 becomes 2 and 3.5 becomes 4. -0.5 becomes 0, so the timer expires only when more than half
  // a second past its finish.
  long long left = static_cast<long long>(std::nearbyint(seconds));
  if (left < 0) {
    expired_ = true;
    // This can drop the controller's reference, so the caller must hold its own for the Raise
    // below to have a live object.
    if (!TimerController::IsNull()) TimerController::Instance()->RemoveTimer(*this);
    left = -1;
  }
  Callbacks.Raise(left);
}

}  // namespace Corvane::Modules::Timer
