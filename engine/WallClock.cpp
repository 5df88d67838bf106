/*
 * Holds one process-wide pointer to the bound clock; Current() reads it and falls back to a shared
 * device clock while it is null. The device clock converts system time and the C library's zone
 * data into engine ticks.
 */
#include "engine/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace kiln {
namespace {

const SystemWallClock& DeviceClock() {
  static const SystemWallClock clock;
  return clock;
}

std::atomic<const WallClock*>& Bound() {
  static std::atomic<const WallClock*> bound{nullptr};
  return bound;
}

}  // namespace

const WallClock& WallClock::Current() {
  // Acquire pairs with the release in Bind, so a thread that sees the pointer also sees the clock
  // built before it was bound.
  const WallClock* clock = Bound().load(std::memory_order_acquire);
  return clock ? *clock : DeviceClock();
}

void WallClock::Bind(const WallClock* clock) { Bound().store(clock, std::memory_order_release); }

DateTime SystemWallClock::UtcNow() const {
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, 10'000'000>>>(
                   since_epoch)
                   .count();
  return DateTime(DateTime::kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemWallClock::UtcOffset(DateTime utc) const {
  long long seconds = (utc.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  // A time the C library cannot convert gets a zero offset.
  if (!localtime_r(&t, &local)) return TimeSpan();
  return TimeSpan(static_cast<long long>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

ManualWallClock::ManualWallClock(DateTime utcNow, TimeSpan offset) : offset_(offset) {
  SetUtcNow(utcNow);
}

}  // namespace kiln
