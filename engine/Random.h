#pragma once
// The engine's random source: one shared generator, deterministic per seed.
// Main thread only: neither the generator nor the ranges are thread-safe.
#include <cstdint>
#include <random>

namespace kiln {

class Random {
 public:
  using Engine = std::mt19937;

  // Restarts the shared generator; the same seed gives the same draws.
  static void Seed(uint32_t seed);

  // An integer in [min, max): max is excluded; when max <= min, min.
  static int Range(int min, int max);
  // A float between min and max, both ends included (either order).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();

  // The shared generator itself, for shuffles and distributions.
  static Engine& Generator();
};

}  // namespace kiln
