#include "engine/platform/FrameTimes.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

TEST(FrameTimes, LogsTheMedianAndTheLongestFrameOncePerPeriod) {
  kiln::LogCapture log;
  kiln::FrameTimes times;
  // Five frames in the first 10 s: 1, 2, 3, 4 and 20 ms, two of them unchanged.
  double now = 0;
  for (double ms : {1.0, 2.0, 3.0, 4.0, 20.0}) {
    times.Add(ms / 1000, ms != 2.0 && ms != 4.0, now);
    now += 2;
  }
  EXPECT_EQ(times.Summary(), "5 frames: median 3.00 ms, longest 20.00 ms; 3 drawn, 2 unchanged");
  EXPECT_EQ(log.Count(kiln::LogLevel::Info), 0u);
  times.Add(0.005, true, 10.5);  // the period is over: logged, and a new one starts
  EXPECT_TRUE(log.Contains(kiln::LogLevel::Info, "[FrameTimes] 6 frames: median 4.00 ms, longest 20.00 ms; 4 drawn"));
  EXPECT_EQ(times.Summary(), "");
}

}  // namespace
