/*
 * Keeps a date's year and month and drops its day, time and kind.
 */
#include "foundation/DateTimeExtensions.h"

namespace Corvane::Utils {

kiln::DateTime DateTimeExtensions::MonthBeginning(const kiln::DateTime& date) {
  return kiln::DateTime(date.Year(), date.Month(), 1, kiln::DateTimeKind::Unspecified);
}

}  // namespace Corvane::Utils
