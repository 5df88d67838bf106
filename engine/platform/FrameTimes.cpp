/*
 * Collects frame times and logs a summary each time an added frame finds the period over, then
 * starts counting afresh.
 */
#include "engine/platform/FrameTimes.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"

namespace kiln {

void FrameTimes::Add(double seconds, bool drawn, double now) {
  // A negative start means no frame yet, so the first period begins at the first frame's clock.
  if (periodStart_ < 0) periodStart_ = now;
  times_.push_back(seconds);
  if (drawn) ++drawn_;
  if (now - periodStart_ < kPeriodSeconds) return;
  Log::Info("[FrameTimes] " + Summary());
  times_.clear();
  drawn_ = 0;
  periodStart_ = now;
}

std::string FrameTimes::Summary() const {
  if (times_.empty()) return "";
  std::vector<double> sorted = times_;
  // Takes the upper middle for even counts: the third smallest of four. A copy is reordered,
  // leaving times_ as recorded.
  auto mid = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
  std::nth_element(sorted.begin(), mid, sorted.end());
  double median = *mid;
  double longest = *std::max_element(times_.begin(), times_.end());
  char line[160];
  std::snprintf(line, sizeof line, "%zu frames: median %.2f ms, longest %.2f ms; %d drawn, %zu unchanged",
                times_.size(), median * 1000, longest * 1000, drawn_, times_.size() - static_cast<size_t>(drawn_));
  return line;
}

}  // namespace kiln
