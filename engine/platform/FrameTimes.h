#pragma once
// The window's frame times on request (--frame-times): each frame's work (input,
// the engine's tick, drawing and presenting; not the wait for the next frame) is
// noted, and once a period has passed the median and the longest are logged with
// how many frames were drawn and how many were unchanged and skipped.
#include <string>
#include <vector>

namespace kiln {

class FrameTimes {
 public:
  static constexpr double kPeriodSeconds = 10;

  // `seconds` of work in a frame that was drawn or skipped; `now` is the real clock
  // in seconds. Logs and starts a new period once kPeriodSeconds have passed.
  void Add(double seconds, bool drawn, double now);
  // The line for the frames noted so far ("" for none).
  std::string Summary() const;

 private:
  std::vector<double> times_;
  int drawn_ = 0;
  double periodStart_ = -1;
};

}  // namespace kiln
