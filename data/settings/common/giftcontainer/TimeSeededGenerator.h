#pragma once
// A new generator seeded from the clock: each gift-container class keeps one of its
// own, made at its first draw.
#include <chrono>
#include <random>

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

inline std::mt19937 TimeSeededGenerator() {
  return std::mt19937(
      static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
