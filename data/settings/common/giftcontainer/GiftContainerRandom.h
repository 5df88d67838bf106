#pragma once
// The named stream of the engine's generator that gift-container draws (items and
// amounts) come from, so a seeded session draws the same rewards.
#include "engine/Random.h"

namespace Corvane::Models::Data::Settings::Common::GiftContainer {

inline kiln::Random::Engine& GiftContainerStream() { return kiln::Random::Stream("GiftContainer"); }

}  // namespace Corvane::Models::Data::Settings::Common::GiftContainer
