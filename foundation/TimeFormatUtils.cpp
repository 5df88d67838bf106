/*
 * Writes a number of seconds as padded hours, minutes and seconds.
 */
#include "foundation/TimeFormatUtils.h"

namespace Corvane::Utils {
namespace {

std::string TwoDigits(int value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

}  // namespace

std::string TimeFormatUtils::TimeToStringFormat(int seconds) {
  const int hours = seconds / 3600;
  // Whole minutes less those already counted as hours: 3725 seconds give 62 - 60 = 2, and the
  // result is "01:02:05".
  const int minutes = seconds / 60 - hours * 60;
  const int rest = seconds % 60;
  // 36000 seconds are ten hours, the point from which hours have two digits of their own.
  return TwoDigits(hours, seconds < 36000) + ":" + TwoDigits(minutes, minutes < 10) + ":" +
         TwoDigits(rest, rest < 10);
}

}  // namespace Corvane::Utils
