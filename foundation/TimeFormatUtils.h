#pragma once
// Durations as the game's clocks and timers write them.
#include <string>

namespace Corvane::Utils {

class TimeFormatUtils {
 public:
  // "hh:mm:ss" of a number of seconds; hours grow past two digits as needed.
  static std::string TimeToStringFormat(int seconds);
};

}  // namespace Corvane::Utils
