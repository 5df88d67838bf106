/*
 * Checks that MonthBeginning drops the day and time of a date and resets its kind to Unspecified.
 */
#include <gtest/gtest.h>

#include "foundation/DateTimeExtensions.h"

using Corvane::Utils::DateTimeExtensions;
using kiln::DateTime;
using kiln::DateTimeKind;

namespace {

TEST(DateTimeExtensions, MonthBeginningIsMidnightOfTheFirstDay) {
  const DateTime start = DateTimeExtensions::MonthBeginning(DateTime(2024, 2, 29, 23, 59, 59, 999, DateTimeKind::Utc));
  EXPECT_EQ(start.Ticks(), DateTime(2024, 2, 1).Ticks());
  EXPECT_EQ(start.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(DateTimeExtensions::MonthBeginning(DateTime(2023, 12, 1, DateTimeKind::Local)).Ticks(),
            DateTime(2023, 12, 1).Ticks());
  // The first month of year 1 is the lower limit: its beginning is tick 0, with no underflow.
  EXPECT_EQ(DateTimeExtensions::MonthBeginning(DateTime(1, 1, 1, 5, 0, 0)).Ticks(), 0);
}

}  // namespace
