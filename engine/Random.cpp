#include "engine/Random.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace kiln {

namespace {

uint32_t& SeedValue() {
  static uint32_t seed = Random::Engine::default_seed;
  return seed;
}

// Held by pointer: a stream's generator keeps its address while others are added.
std::map<std::string, std::unique_ptr<Random::Engine>, std::less<>>& Streams() {
  static std::map<std::string, std::unique_ptr<Random::Engine>, std::less<>> streams;
  return streams;
}

// FNV-1a of the name: the stream's part of its seed, the same on every platform.
uint32_t NameHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

void SeedStream(Random::Engine& engine, std::string_view name) {
  std::seed_seq sequence{SeedValue(), NameHash(name)};
  engine.seed(sequence);
}

}  // namespace

Random::Engine& Random::Generator() {
  static Engine engine{Engine::default_seed};
  return engine;
}

void Random::Seed(uint32_t seed) {
  SeedValue() = seed;
  Generator().seed(seed);
  for (auto& [name, engine] : Streams()) SeedStream(*engine, name);
}

uint32_t Random::CurrentSeed() { return SeedValue(); }

Random::Engine& Random::Stream(std::string_view name) {
  auto& streams = Streams();
  auto it = streams.find(name);
  if (it == streams.end()) {
    it = streams.emplace(std::string(name), std::make_unique<Engine>()).first;
    SeedStream(*it->second, name);
  }
  return *it->second;
}

int Random::Range(Engine& from, int min, int max) {
  if (max <= min) return min;
  // Drawn in 64 bits: max - 1 - min may not fit in an int.
  std::uniform_int_distribution<int64_t> pick(min, int64_t{max} - 1);
  return static_cast<int>(pick(from));
}

float Random::Value(Engine& from) {
  // Dividing a full 32-bit draw by its largest value reaches 1 exactly.
  static_assert(Engine::max() == std::numeric_limits<uint32_t>::max());
  return static_cast<float>(static_cast<double>(from()) / Engine::max());
}

float Random::Range(Engine& from, float min, float max) { return min + (max - min) * Value(from); }

int Random::Range(int min, int max) { return Range(Generator(), min, max); }

float Random::Value() { return Value(Generator()); }

float Random::Range(float min, float max) { return Range(Generator(), min, max); }

}  // namespace kiln
