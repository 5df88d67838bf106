#pragma once
// A manual clock for tween tests: frames of a chosen length, a probe object with the
// properties tweens drive, and a recorder for callbacks. Every tween made here is
// linear unless a test sets an ease, so expected values follow the plain formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "support/EngineFixture.h"

namespace tween_testing {

using kiln::Ease;
using kiln::Sequence;
using kiln::Tween;
using kiln::Tweening;
using kiln::Vector3;

inline constexpr float kEps = 1e-4f;

// Values a test drives through getters and setters.
struct Probe {
  float x = 0;
  float alpha = 0;
  Vector3 pos;
  Vector3 scale{1, 1, 1};
};

class TweenTest : public testing_support::EngineTest {
 public:
  // Runs one frame of dt seconds and keeps the test's own clock.
  void Step(double dt) {
    engine.Tick(static_cast<float>(dt));
    now += dt;
  }
  // Frames of 0.01 s until `t` seconds after the test's start (the last may be shorter).
  void RunTo(double t) {
    while (now < t - 1e-9) Step(std::min(0.01, t - now));
  }
  void RunFor(double seconds) { RunTo(now + seconds); }

  Tween X(float end, float duration) {
    return Tweening::To<float>([this] { return p.x; }, [this](float v) { p.x = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween Alpha(float end, float duration) {
    return Tweening::To<float>([this] { return p.alpha; }, [this](float v) { p.alpha = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  Tween Scale(Vector3 end, float duration) {
    return Tweening::To<Vector3>([this] { return p.scale; }, [this](Vector3 v) { p.scale = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // A callback that records `name`.
  kiln::TweenCallback Note(std::string name) {
    return [this, name] { rec(name); };
  }
  std::vector<std::string> Calls() const { return rec.calls; }

  Probe p;
  testing_support::Recorder rec;
  double now = 0;
};

inline void ExpectNear(Vector3 a, Vector3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace tween_testing
