#pragma once
#include "engine/DateTime.h"

namespace Corvane::Utils {

class DateTimeExtensions {
 public:
  // Midnight of the first day of the date's month; the kind is unspecified.
  static kiln::DateTime MonthBeginning(const kiln::DateTime& date);
};

}  // namespace Corvane::Utils
