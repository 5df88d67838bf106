#pragma once
// Runs frames until a condition holds, for tests whose work finishes on another
// thread (web transfers, downloads): a short real sleep between frames lets that
// thread get on, and a bound in real seconds makes a broken transfer fail the test
// instead of hanging the run. What the test checks never depends on the timing:
// only how many frames pass does.
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

// Calls `frame` until `done` holds or `limitSeconds` of real time pass; whether it holds.
inline bool PumpUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                      double limitSeconds = 15.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!done() && std::chrono::steady_clock::now() < until) {
    frame();
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}

// Waits in real time, without running frames, until `done` holds (bounded as above).
inline bool WaitUntil(const std::function<bool()>& done, double limitSeconds = 15.0) {
  return PumpUntil([] {}, done, limitSeconds);
}

}  // namespace testing_support
