#pragma once
// Frame time of the current engine: seconds as double for totals, float for deltas.
namespace kiln {

class Time {
 public:
  // Scaled seconds since start, and the scaled length of this frame.
  static double Elapsed();
  static float DeltaTime();
  static double UnscaledTime();
  static float UnscaledDeltaTime();
  static double RealtimeSinceStartup() { return UnscaledTime(); }
  static long long FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
};

}  // namespace kiln
