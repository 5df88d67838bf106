#include "engine/Random.h"

#include <limits>

namespace kiln {

Random::Engine& Random::Generator() {
  static Engine engine{Engine::default_seed};
  return engine;
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Drawn in 64 bits: max - 1 - min may not fit in an int.
  std::uniform_int_distribution<int64_t> pick(min, int64_t{max} - 1);
  return static_cast<int>(pick(Generator()));
}

float Random::Value() {
  // Dividing a full 32-bit draw by its largest value reaches 1 exactly.
  static_assert(Engine::max() == std::numeric_limits<uint32_t>::max());
  return static_cast<float>(static_cast<double>(Generator()()) / Engine::max());
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace kiln
