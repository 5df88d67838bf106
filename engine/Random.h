#pragma once
// The engine's random source: one shared generator, deterministic per seed, and named
// streams of it. Every draw of the game goes through one of them, so seeding the
// shared generator replays a whole session.
// Main thread only: neither the generators nor the ranges are thread-safe.
#include <cstdint>
#include <random>
#include <string_view>

namespace kiln {

class Random {
 public:
  using Engine = std::mt19937;

  // Restarts the shared generator and every named stream; the same seed gives the
  // same draws.
  static void Seed(uint32_t seed);
  // The seed last given to Seed (the generator's default seed before any).
  static uint32_t CurrentSeed();

  // An integer in [min, max): max is excluded; when max <= min, min.
  static int Range(int min, int max);
  // A float between min and max, both ends included (either order).
  static float Range(float min, float max);
  // A float in [0, 1], both ends included.
  static float Value();

  // The same ranges drawn from `from` (the shared generator or a named stream).
  static int Range(Engine& from, int min, int max);
  static float Range(Engine& from, float min, float max);
  static float Value(Engine& from);

  // The shared generator itself, for shuffles and distributions.
  static Engine& Generator();

  // A named stream: a generator of its own, seeded from the shared seed and its name,
  // so a subsystem's draws neither depend on nor disturb the shared generator's or
  // another stream's. Made at its first use; Seed restarts it. The reference stays
  // valid for the program's life.
  static Engine& Stream(std::string_view name);
};

}  // namespace kiln
