/*
 * Turns fractional counts of a unit into whole ticks, with every factory passing its unit's length
 * to Interval for the checks.
 */
#include "engine/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace kiln {
namespace {

TimeSpan Interval(double value, long long scale) {
  // Tested first, as NaN would also fail the range test and be reported as too long.
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan: the interval is not a number");
  double ticks = value * static_cast<double>(scale);
  // 2^63 is the first double past the range; casting it would be undefined.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(ticks < kLimit && ticks >= -kLimit)) throw std::overflow_error("TimeSpan: the interval is too long");
  // 1.5 seconds gives 15,000,000 ticks; 0.00019 milliseconds is 1.9 ticks and gives 1.
  return TimeSpan(static_cast<long long>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Interval(milliseconds, kTicksPerMillisecond);
}

}  // namespace kiln
