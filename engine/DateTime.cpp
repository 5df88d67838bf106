/*
 * Converts between calendar fields, a 64-bit tick count and two stored forms, the packed binary
 * value and the file time. The constructors funnel into the one that checks the tick range, and
 * the calendar getters work the fields out again through ToCivil at each call. Arithmetic goes
 * through AddTicks, except for months and years, which rebuild the date from its fields. Local
 * conversions ask the current WallClock for the zone offset, so their results depend on the clock
 * bound at that moment.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/WallClock.h"

namespace kiln {
namespace {

constexpr long long kDaysPer400Years = 146097;
constexpr long long kDaysPer100Years = 36524;
constexpr long long kDaysPer4Years = 1461;
constexpr long long kDaysPerYear = 365;
constexpr long long kKindShift = 62;
constexpr long long kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr unsigned long long kLocalFlag = 0x8000'0000'0000'0000ULL;
// Where the 62-bit tick field wraps: a local date near the start whose UTC instant
// falls before 0001-01-01 is stored as a tick count just below this.
constexpr long long kTicksCeiling = 0x4000'0000'0000'0000LL;

// Entry m - 1 holds the days before month m and entry m the days up to its end, so their
// difference is the month's length.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const int* DaysToMonth(int year) {
  return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

long long DateToTicks(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12)
    throw std::out_of_range("DateTime: year or month out of range");
  const int* days = DaysToMonth(year);
  if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime: day out of range");
  // Counts the days of the full years before this one, with their leap days. For 2000-03-01, y is
  // 1999: 729635 + 499 - 19 + 4 = 730119, plus 60 for January and February, gives day 730179.
  long long y = year - 1;
  long long n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return n * TimeSpan::kTicksPerDay;
}

long long TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    throw std::out_of_range("DateTime: time of day out of range");
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::kTicksPerMinute +
         second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// Undoes DateToTicks by peeling off 400, 100, 4 and 1 year cycles. 2000-12-31 is day 730484: four
// 400-year cycles leave 146096, which would make a fourth century, so the cap of 3 leaves 36524;
// 24 four-year cycles leave 1460, and the second cap leaves 365. The year is 1600 + 300 + 96 + 3 +
// 1 = 2000, the day of the year 366.
Civil ToCivil(long long ticks) {
  long long n = ticks / TimeSpan::kTicksPerDay;
  long long y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  long long y100 = std::min<long long>(n / kDaysPer100Years, 3);  // Dec 31 of a 400th year
  n -= y100 * kDaysPer100Years;
  long long y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  long long y1 = std::min<long long>(n / kDaysPerYear, 3);  // Dec 31 of a leap year
  n -= y1 * kDaysPerYear;
  Civil c{};
  c.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  c.dayOfYear = static_cast<int>(n) + 1;
  const int* days = DaysToMonth(c.year);
  int m = 1;
  while (n >= days[m]) ++m;
  c.month = m;
  c.day = static_cast<int>(n) - days[m - 1] + 1;
  return c;
}

long long Clamp(long long ticks) { return std::clamp(ticks, DateTime::kMinTicks, DateTime::kMaxTicks); }

TimeSpan OffsetAtUtc(long long utcTicks) {
  return WallClock::Current().UtcOffset(DateTime(Clamp(utcTicks), DateTimeKind::Utc));
}

// The zone offset in force at a local wall time: the offset at the instant it names,
// found by taking the offset once as a guess and once more at the guessed instant.
TimeSpan OffsetAtLocal(long long localTicks) {
  // At a fixed offset of +2 h, local 12:00 is first looked up as 12:00 UTC, then at 10:00 UTC. The
  // second lookup matters when the offset changes between those two instants.
  TimeSpan guess = OffsetAtUtc(localTicks);
  return OffsetAtUtc(localTicks - guess.Ticks());
}

}  // namespace

DateTime::DateTime(long long ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < kMinTicks || ticks > kMaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond), kind) {}

bool DateTime::IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
  // The year is checked here too, because DaysToMonth calls IsLeapYear, which throws.
  const int* days = DaysToMonth(year);
  return days[month] - days[month - 1];
}

DateTime DateTime::UtcNow() { return WallClock::Current().UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }

// Day 0 must give 1, Monday, hence the + 1. For 2000-01-01, (730119 + 1) % 7 = 6, Saturday.
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<kiln::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(long long ticks) const {
  // Compares against the room left on either side, since adding first could overflow.
  if (ticks > kMaxTicks - ticks_ || ticks < kMinTicks - ticks_)
    throw std::out_of_range("DateTime: result out of range");
  return DateTime(ticks_ + ticks, kind_);
}

namespace {
// Splits off the whole units so that they are multiplied as integers, without rounding; 1.5 days
// become 864000000000 + 432000000000 ticks. The limit keeps that product in range and also rejects
// infinities, while NaN needs its own test because it compares false.
long long UnitsToTicks(double value, long long ticksPerUnit) {
  if (std::isnan(value)) throw std::out_of_range("DateTime: added value is not a number");
  double kLimit = static_cast<double>(DateTime::kMaxTicks / ticksPerUnit);
  if (std::fabs(value) > kLimit) throw std::out_of_range("DateTime: result out of range");
  double integral = std::trunc(value);
  return static_cast<long long>(integral) * ticksPerUnit +
         static_cast<long long>((value - integral) * static_cast<double>(ticksPerUnit));
}
}  // namespace

DateTime DateTime::AddMilliseconds(double v) const { return AddTicks(UnitsToTicks(v, TimeSpan::kTicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double v) const { return AddTicks(UnitsToTicks(v, TimeSpan::kTicksPerSecond)); }
DateTime DateTime::AddMinutes(double v) const { return AddTicks(UnitsToTicks(v, TimeSpan::kTicksPerMinute)); }
DateTime DateTime::AddHours(double v) const { return AddTicks(UnitsToTicks(v, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double v) const { return AddTicks(UnitsToTicks(v, TimeSpan::kTicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
  Civil c = ToCivil(ticks_);
  // Months are counted from year 0 so that carrying is a plain division. 2023-11-30 plus 3 months
  // gives 24276 + 10 + 3 = 24289, so year 2024, remainder 1, February, and the day is cut to 29. A
  // negative index yields a year below 1 and is rejected before the month is used.
  long long index = static_cast<long long>(c.year) * 12 + (c.month - 1) + months;
  long long year = index / 12;
  int month = static_cast<int>(index % 12) + 1;
  if (year < 1 || year > 9999) throw std::out_of_range("DateTime: result out of range");
  int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  return DateTime(DateToTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
  // The bound above keeps this product within what AddMonths accepts.
  return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(ticks_ - OffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(ticks_ + OffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

long long DateTime::ToBinary() const {
  if (kind_ != DateTimeKind::Local) return ticks_ | (static_cast<long long>(kind_) << kKindShift);
  // Not taken from ToUniversalTime, whose clamp would lose an instant before year 1. Midnight of
  // 0001-01-01 at +1 h gives -36000000000, stored as the ceiling minus that hour.
  long long utc = ticks_ - OffsetAtLocal(ticks_).Ticks();
  if (utc < 0) utc += kTicksCeiling;
  return static_cast<long long>(static_cast<unsigned long long>(utc) | kLocalFlag);
}

DateTime DateTime::FromBinary(long long data) {
  long long ticks = data & kTicksMask;
  if ((static_cast<unsigned long long>(data) & kLocalFlag) == 0) {
    if (ticks > kMaxTicks) throw std::invalid_argument("DateTime: packed value out of range");
    // With bit 63 clear the shift yields 0 or 1, Unspecified or Utc.
    return DateTime(ticks, static_cast<DateTimeKind>(data >> kKindShift));
  }
  // The last day below the ceiling lies far above kMaxTicks, so a count there can only be a
  // wrapped negative one.
  if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
  ticks += OffsetAtUtc(ticks).Ticks();
  // A local time just after 0001-01-01 whose offset pushes it below zero wraps to
  // the same time of day, as the runtime does.
  if (ticks < 0) ticks += TimeSpan::kTicksPerDay;
  // Checked before constructing, so bad data raises invalid_argument and not the constructor's
  // out_of_range.
  if (ticks < kMinTicks || ticks > kMaxTicks) throw std::invalid_argument("DateTime: packed value out of range");
  return DateTime(ticks, DateTimeKind::Local);
}

long long DateTime::ToFileTimeUtc() const {
  long long ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
  if (ticks < kFileTimeEpochTicks) throw std::out_of_range("DateTime: no file time before 1601-01-01");
  return ticks - kFileTimeEpochTicks;
}

DateTime DateTime::FromFileTimeUtc(long long fileTime) {
  // Bounding the input first keeps the addition below from overflowing.
  if (fileTime < 0 || fileTime > kMaxTicks - kFileTimeEpochTicks)
    throw std::out_of_range("DateTime: file time out of range");
  return DateTime(fileTime + kFileTimeEpochTicks, DateTimeKind::Utc);
}

std::string DateTime::ToString() const {
  Civil c = ToCivil(ticks_);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                Second());
  return text;
}

}  // namespace kiln
