/*
 * Keeps one shared timer per key and drives them all with a single routine that runs while timers
 * remain. PlayTimer joins or creates a timer and starts the routine when needed; an expiring timer
 * calls back into RemoveTimer, which stops it with the last entry. Callbacks therefore run while
 * the map may change, and the methods hold their own references to the timers they update.
 */
#include "shell/TimerController.h"

#include <vector>

#include "foundation/ApplicationHelper.h"

namespace Corvane::Modules::Timer {

std::shared_ptr<Timer> TimerController::PlayTimer(const std::string& key, kiln::DateTime finish,
                                                  TimerCallback callback, bool isUtc,
                                                  kiln::Subscription& subscription) {
  if (auto it = timers_.find(key); it != timers_.end()) {
    // The copy keeps the timer alive through AddCallbacks, whose immediate update may find it
    // expired and erase the map's entry.
    std::shared_ptr<Timer> timer = it->second;
    subscription = timer->AddCallbacks(std::move(callback));
  } else {
    auto timer = std::make_shared<Timer>(key, finish, std::move(callback), isUtc, subscription);
    // Its first update has told the callback; a timer already past its deadline
    // said -1 and is not kept.
    if (!timer->Expired()) {
      timers_[key] = timer;
      if (!tick_.IsRunning()) tick_ = StartRoutine(Tick());
    }
  }
  // Looked up afresh because the update above may have removed the timer; the caller then gets
  // null.
  return Find(key);
}

std::shared_ptr<Timer> TimerController::PlayTimer(const std::string& key, kiln::TimeSpan span,
                                                  TimerCallback callback, kiln::Subscription& subscription) {
  return PlayTimer(key, kiln::DateTime::Now() + span, std::move(callback), false, subscription);
}

std::shared_ptr<Timer> TimerController::PlayTimer(const std::string& key, long long ticks, TimerCallback callback,
                                                  kiln::Subscription& subscription) {
  return PlayTimer(key, kiln::DateTime(ticks), std::move(callback), false, subscription);
}

std::shared_ptr<Timer> TimerController::PlayCommonTimer(TimerCallback callback, kiln::Subscription& subscription) {
  // The first call creates the timer and later ones join it under the shared key.
  return PlayTimer(kCommonTimer, kiln::DateTime::MaxValue(), std::move(callback), false, subscription);
}

std::shared_ptr<Timer> TimerController::Find(const std::string& key) const {
  auto it = timers_.find(key);
  return it == timers_.end() ? nullptr : it->second;
}

void TimerController::RemoveTimer(const Timer& timer) {
  timers_.erase(timer.Key());
  if (timers_.empty() && tick_.IsRunning()) tick_.Stop();
}

void TimerController::UpdateTimer() {
  if (Utils::ApplicationHelper::IsQuitting()) return;
  // One reading of each clock serves the whole pass, so timers of the same kind are measured
  // against the same instant.
  kiln::DateTime local = kiln::DateTime::Now();
  kiln::DateTime utc = kiln::DateTime::UtcNow();
  // Callbacks may add or remove timers, which would upset a loop over the map itself. The copied
  // pointers also keep an expiring timer alive until its callbacks are done; one removed by an
  // earlier callback is still updated in this pass.
  std::vector<std::shared_ptr<Timer>> timers;
  for (auto& [key, timer] : timers_) timers.push_back(timer);
  for (auto& timer : timers) timer->UpdateTimer(timer->IsUtc() ? utc : local);
}

void TimerController::OnApplicationPause(bool paused) {
  // The wall clock runs on during a pause, so the resume reports the new remaining time without
  // waiting for the next tick.
  if (!paused) UpdateTimer();
}

kiln::Routine TimerController::Tick() {
  while (!timers_.empty()) {
    // Waiting first costs a new timer nothing, as its creation has already reported once.
    co_await kiln::WaitSeconds(kTickInterval);
    UpdateTimer();
  }
}

}  // namespace Corvane::Modules::Timer
