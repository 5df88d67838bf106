/*
 * Checks dates and time spans counted in ticks of 100 nanoseconds, from calendar fields and
 * arithmetic to the packed binary form, file times and zone conversion. Tests that depend on the
 * current time or the zone bind a manual clock through the fixture, so their results do not vary
 * with the machine; one test reads the real system clock and zone. Equality looks at ticks alone,
 * so wherever the kind matters it is checked separately.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/DateTime.h"
#include "engine/WallClock.h"

namespace kiln {
// Readable failures: the date, its kind and its ticks.
void PrintTo(const DateTime& date, std::ostream* out) {
  *out << date.ToString() << " (" << EnumName(date.Kind()) << ", " << date.Ticks() << " ticks)";
}
// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print.
void PrintTo(const TimeSpan& span, std::ostream* out) { *out << span.Ticks() << " ticks"; }
}  // namespace kiln

namespace {

using kiln::DateTime;
using kiln::DateTimeKind;
using kiln::DayOfWeek;
using kiln::ManualWallClock;
using kiln::TimeSpan;
using kiln::WallClock;

// Binds a manual clock for one test and restores the device clock after it.
class DateTimeWithClock : public ::testing::Test {
 protected:
  void SetUp() override { WallClock::Bind(&clock_); }
  // The binding is global and points into this fixture, so it must be undone before clock_ is
  // destroyed.
  void TearDown() override { WallClock::Bind(nullptr); }
  void SetOffsetHours(int hours) { clock_.SetUtcOffset(TimeSpan(hours, 0, 0)); }
  // Noon UTC leaves room to shift by a few hours in either direction without changing the date.
  ManualWallClock clock_{DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc)};
};

// Columns: year, month, day, hour, minute, second, millisecond, ticks, day of week, day of year.
struct CalendarCase {
  int y, mo, d, h, mi, s, ms;
  long long ticks;
  DayOfWeek weekday;
  int dayOfYear;
};

class DateTimeCalendar : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(DateTimeCalendar, FieldsAndTicksAgreeBothWays) {
  const auto& c = GetParam();
  DateTime built(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
  EXPECT_EQ(built.Ticks(), c.ticks);
  // Reads from the expected ticks and not from the built date, so an error in one direction cannot
  // be cancelled by the same error in the other.
  DateTime read(c.ticks);
  EXPECT_EQ(read.Year(), c.y);
  EXPECT_EQ(read.Month(), c.mo);
  EXPECT_EQ(read.Day(), c.d);
  EXPECT_EQ(read.Hour(), c.h);
  EXPECT_EQ(read.Minute(), c.mi);
  EXPECT_EQ(read.Second(), c.s);
  EXPECT_EQ(read.Millisecond(), c.ms);
  EXPECT_EQ(read.DayOfWeek(), c.weekday);
  EXPECT_EQ(read.DayOfYear(), c.dayOfYear);
}

// The 1601 row can be worked out by hand: 1600 years are 4 cycles of 146097 days, or 584388 days,
// times 864000000000 ticks a day. The century rows test the leap rule: 1900 has no 29 February, so
// 1 March is day 60, while 2000 has one and ends on day 366.
INSTANTIATE_TEST_SUITE_P(
    KnownDates, DateTimeCalendar,
    ::testing::Values(CalendarCase{1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday, 1},
                      CalendarCase{2024, 2, 29, 13, 45, 30, 123, 638448111301230000, DayOfWeek::Thursday, 60},
                      CalendarCase{2000, 12, 31, 0, 0, 0, 0, 631138176000000000, DayOfWeek::Sunday, 366},
                      CalendarCase{1900, 3, 1, 0, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60},
                      CalendarCase{1601, 1, 1, 0, 0, 0, 0, 504911232000000000, DayOfWeek::Monday, 1},
                      CalendarCase{2100, 12, 31, 12, 0, 0, 0, 662695344000000000, DayOfWeek::Friday, 365},
                      CalendarCase{9999, 12, 31, 23, 59, 59, 999, 3155378975999990000, DayOfWeek::Friday, 365}));

TEST(DateTime, RefusesDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
}

TEST(DateTime, MonthArithmeticClipsToTheLastDay) {
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
  EXPECT_EQ(DateTime(2024, 3, 31, 8, 30, 0).AddMonths(-1), DateTime(2024, 2, 29, 8, 30, 0));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // Month 11 plus 14 is 25, which is two full years and month 1.
  EXPECT_EQ(DateTime(2024, 11, 15).AddMonths(14), DateTime(2026, 1, 15));
  // Leaving the range of years 1 to 9999 throws; only the day of the month is clipped.
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
  EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), std::out_of_range);
}

TEST(DateTime, AddingKeepsTheKindAndCutsFractionsToTicks) {
  DateTime start(2024, 5, 1, DateTimeKind::Utc);
  // One second is 10000000 ticks, so 1.5 seconds are 15000000.
  EXPECT_EQ(start.AddSeconds(1.5).Ticks() - start.Ticks(), 15'000'000);
  // Compares a UTC date with an unspecified one, which works because equality ignores the kind.
  EXPECT_EQ(start.AddDays(-0.5), DateTime(2024, 4, 30, 12, 0, 0));
  EXPECT_EQ(start.AddMilliseconds(0.00005).Ticks(), start.Ticks());  // half a tick is no tick
  EXPECT_EQ(start.AddHours(25).Kind(), DateTimeKind::Utc);
  EXPECT_EQ((start + TimeSpan(1, 2, 3, 4)) - start, TimeSpan(1, 2, 3, 4));
  EXPECT_EQ((DateTime(2024, 5, 2) - DateTime(2024, 5, 1)).TotalSeconds(), 86400.0);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  EXPECT_EQ(DateTime(2024, 5, 1, 17, 4, 9).Date(), DateTime(2024, 5, 1));
  EXPECT_EQ(DateTime(2024, 5, 1, 17, 4, 9).TimeOfDay(), TimeSpan(17, 4, 9));
}

TEST(DateTime, ComparesByTicksWhateverTheKind) {
  EXPECT_EQ(DateTime(100, DateTimeKind::Utc), DateTime(100, DateTimeKind::Local));
  EXPECT_LT(DateTime(99, DateTimeKind::Local), DateTime(100, DateTimeKind::Unspecified));
}

TEST(DateTime, TextForLogs) {
  EXPECT_EQ(DateTime(2024, 2, 9, 7, 5, 3, 999).ToString(), "2024-02-09 07:05:03");
  EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
}

TEST(DateTime, BinaryFormOfUtcAndUnspecifiedCarriesTheKindBit) {
  DateTime utc(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
  // The kind sits above the ticks: this is 638448111301230000 plus 2^62 for UTC. An unspecified
  // date adds nothing, so its binary form equals its ticks.
  EXPECT_EQ(utc.ToBinary(), 5250134129728617904LL);
  EXPECT_EQ(DateTime(638448111301230000).ToBinary(), 638448111301230000);
  DateTime back = DateTime::FromBinary(utc.ToBinary());
  EXPECT_EQ(back.Ticks(), utc.Ticks());
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromBinary(638448111301230000).Kind(), DateTimeKind::Unspecified);
  EXPECT_THROW(DateTime::FromBinary(DateTime::kMaxTicks + 1), std::invalid_argument);
}

TEST_F(DateTimeWithClock, BinaryFormOfLocalHoldsTheUtcInstantAndIsNegative) {
  SetOffsetHours(2);
  DateTime local(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Local);
  const long long packed = local.ToBinary();
  // The local form first subtracts the offset: 2 hours are 72000000000 ticks, leaving
  // 638448039301230000. Setting the top bit then subtracts 2^63, which makes the number negative.
  EXPECT_EQ(packed, -8584923997553545808LL);

  DateTime same = DateTime::FromBinary(packed);
  EXPECT_EQ(same.Kind(), DateTimeKind::Local);
  EXPECT_EQ(same.Ticks(), local.Ticks());

  // Read on a device in another zone: the same instant in that zone's local time.
  SetOffsetHours(5);
  DateTime moved = DateTime::FromBinary(packed);
  // 13:45 at +2 is 11:45 UTC, which reads as 16:45 at +5.
  EXPECT_EQ(moved, DateTime(2024, 2, 29, 16, 45, 30, 123));
  EXPECT_EQ(moved.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeWithClock, LocalDateWhoseUtcInstantIsBeforeYearOneWrapsAndComesBack) {
  SetOffsetHours(2);
  DateTime local(1, 1, 1, 1, 0, 0, DateTimeKind::Local);
  // 01:00 on the first day at +2 lies one hour before year one, at -36000000000 ticks. Adding 2^62
  // brings that into the tick field, and the local bit then subtracts 2^63. Reading has to undo
  // the wrap before it adds the offset.
  EXPECT_EQ(local.ToBinary(), -4611686054427387904LL);
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).Ticks(), local.Ticks());
}

TEST_F(DateTimeWithClock, FileTimeCountsFrom1601InUtc) {
  SetOffsetHours(2);
  EXPECT_EQ(DateTime(1601, 1, 1, DateTimeKind::Utc).ToFileTimeUtc(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1, DateTimeKind::Utc).ToFileTimeUtc(), 116444736000000000LL);
  // Unspecified is taken as UTC; local is converted first.
  EXPECT_EQ(DateTime(1970, 1, 1).ToFileTimeUtc(), 116444736000000000LL);
  // 02:00 local at +2 is midnight UTC, the same instant as the rows above.
  EXPECT_EQ(DateTime(1970, 1, 1, 2, 0, 0, DateTimeKind::Local).ToFileTimeUtc(), 116444736000000000LL);
  EXPECT_THROW(DateTime(1600, 12, 31, 23, 59, 59, DateTimeKind::Utc).ToFileTimeUtc(), std::out_of_range);
  // The local date is in 1601, but its UTC instant is 23:00 on the last day of 1600, before the
  // count starts.
  EXPECT_THROW(DateTime(1601, 1, 1, 1, 0, 0, DateTimeKind::Local).ToFileTimeUtc(), std::out_of_range);

  DateTime back = DateTime::FromFileTimeUtc(116444736000000000LL);
  EXPECT_EQ(back, DateTime(1970, 1, 1));
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_THROW(DateTime::FromFileTimeUtc(-1), std::out_of_range);
}

TEST_F(DateTimeWithClock, ConversionsAndNowFollowTheBoundClock) {
  SetOffsetHours(-5);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 6, 1, 7, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  // UTC is now 02:00 on 2 June but local time is 21:00 on 1 June, so Today must follow the local
  // day.
  clock_.Advance(TimeSpan(14, 0, 0));
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 6, 1));

  DateTime unspecified(2024, 6, 1, 10, 0, 0);
  EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 6, 1, 15, 0, 0));  // taken as local
  EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 6, 1, 5, 0, 0));      // taken as UTC
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());       // clamped
}

// The system zone through POSIX TZ rules, daylight saving included.
TEST(SystemWallClock, OffsetFollowsTheSystemZone) {
  const char* old = std::getenv("TZ");
  // Copied before TZ is overwritten, since setenv may invalidate the pointer; after that, old is
  // only tested for null.
  std::string saved = old ? old : "";
  // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. Summer time runs from the
  // last Sunday of March to the last Sunday of October, so January and July give different
  // offsets. tzset has to follow each change of TZ for the C library to pick it up.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  kiln::SystemWallClock clock;
  EXPECT_EQ(clock.UtcOffset(DateTime(2024, 1, 15, DateTimeKind::Utc)), TimeSpan(1, 0, 0));
  EXPECT_EQ(clock.UtcOffset(DateTime(2024, 7, 15, DateTimeKind::Utc)), TimeSpan(2, 0, 0));
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();

  long long systemSeconds = static_cast<long long>(std::time(nullptr));
  long long clockSeconds = (clock.UtcNow().Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  // The two clocks are read at slightly different moments, so a small difference is allowed.
  EXPECT_NEAR(static_cast<double>(clockSeconds), static_cast<double>(systemSeconds), 2.0);
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
}

TEST(TimeSpan, FromUnitsCutsToWholeTicks) {
  // The exact value is 12345678.9 ticks; the fraction is cut, not rounded.
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789).Ticks(), 12345678);
  EXPECT_EQ(TimeSpan::FromMinutes(-1.5), -TimeSpan(0, 1, 30));
  EXPECT_EQ(TimeSpan::FromDays(1).TotalHours(), 24.0);
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
  // The parts are days, hours, minutes, seconds and milliseconds. Each one read back keeps the
  // minus sign, because division cuts towards zero; rounding down would give -2 days.
  TimeSpan span(-1, -2, -3, -4, -5);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Milliseconds(), -5);
}

}  // namespace
