#pragma once
// A calendar date and time as the stored formats need it: 64-bit ticks of 100 ns
// since 0001-01-01 00:00 (proleptic Gregorian) and a kind saying whether the ticks
// are UTC, the device's local time or unspecified. Comparisons and differences use
// the ticks alone, whatever the kinds. Local conversions go through WallClock::Current().
#include <compare>
#include <string>

#include "engine/EnumNames.h"
#include "engine/TimeSpan.h"

namespace kiln {

KILN_ENUM(DateTimeKind, int, Unspecified = 0, Utc = 1, Local = 2)
KILN_ENUM(DayOfWeek, int, Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4,
          Friday = 5, Saturday = 6)

class DateTime {
 public:
  static constexpr long long kMinTicks = 0;
  static constexpr long long kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  // 1601-01-01 00:00, where file times start.
  static constexpr long long kFileTimeEpochTicks = 504'911'232'000'000'000;
  // 1970-01-01 00:00, where the system clock counts from.
  static constexpr long long kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Throws std::out_of_range for ticks outside kMinTicks..kMaxTicks.
  explicit DateTime(long long ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // The current time from the bound wall clock: UTC, local, and local midnight.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today();

  long long Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  kiln::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  // Midnight of the same day, same kind.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Each keeps the kind; a result outside the range throws std::out_of_range.
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddTicks(long long ticks) const;
  // Fractions count down to whole ticks (cut towards zero).
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;
  // The day is clipped to the last day of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // The same instant in UTC / local time. An unspecified date counts as local for
  // ToUniversalTime and as UTC for ToLocalTime. Results past either end are clamped.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // The packed 64-bit form: low 62 bits ticks; bit 62 for UTC; for local, bit 63 and
  // the ticks of the same instant in UTC. FromBinary turns a local value into the
  // device's current zone; it throws std::invalid_argument for ticks out of range.
  long long ToBinary() const;
  static DateTime FromBinary(long long data);

  // 100 ns since 1601-01-01 UTC; local dates are converted first, unspecified ones
  // taken as UTC. Throws std::out_of_range before 1601.
  long long ToFileTimeUtc() const;
  // A UTC date; throws std::out_of_range for a negative or too large file time.
  static DateTime FromFileTimeUtc(long long fileTime);

  // "yyyy-MM-dd HH:mm:ss", for logs.
  std::string ToString() const;

 private:
  long long ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace kiln
