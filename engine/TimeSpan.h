/*
 * Stores an interval as a single signed tick count and derives everything else from it.
 * Constructors and factories turn units into ticks, the component getters split the count into
 * clock-like parts, and the Total getters give the whole interval in one unit. Arithmetic and
 * comparison work on the count directly.
 */
#pragma once
// A signed time interval in 100-nanosecond ticks, the unit of DateTime.
#include <compare>
#include <cstdint>

namespace kiln {

class TimeSpan {
 public:
  // 10,000 ticks of 100 ns make one millisecond; the larger units build on this one.
  static constexpr long long kTicksPerMillisecond = 10'000;
  static constexpr long long kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr long long kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr long long TicksPerHour = kTicksPerMinute * 60;
  static constexpr long long kTicksPerDay = TicksPerHour * 24;

  constexpr TimeSpan() = default;
  // Explicit, so a bare number is not silently taken as ticks.
  constexpr explicit TimeSpan(long long ticks) : ticks_(ticks) {}
  // Three numbers start at hours but four start at days: (1, 2, 3) is 1 h 2 min 3 s, while (1, 2,
  // 3, 4) is 1 day 2 h 3 min 4 s.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : TimeSpan(0, hours, minutes, seconds) {}
  // Parts may exceed their usual range or be negative: 90 minutes makes 1 h 30 min. The sum must
  // fit in long long; unlike the From factories, nothing checks it here.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * kTicksPerDay + hours * TicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(long long ticks) { return TimeSpan(ticks); }
  // Whole ticks, the fraction cut towards zero. Throws std::overflow_error when the
  // interval does not fit, std::invalid_argument for NaN.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr long long Ticks() const { return ticks_; }
  // Components, each carrying the interval's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  // Division and remainder both cut towards zero, so -90 minutes gives Hours -1 and Minutes -30,
  // where TotalHours gives -1.5.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  // Beyond 2^53 ticks, about 28.5 years, the conversion to double may round.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks_) / kTicksPerMillisecond;
  }

  // The lowest long long has no positive counterpart, so it must not be negated.
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { ticks_ += other.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan other) { ticks_ -= other.ticks_; return *this; }
  // Compares ticks_, the only member, and brings == with it.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  long long ticks_ = 0;
};

}  // namespace kiln
