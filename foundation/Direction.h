/*
 * Gives each direction a bit of its own, so one int can hold several.
 */
#pragma once
// Grid directions; combinable as flags.
#include "engine/EnumNames.h"

namespace Corvane::Utils::KilnData {

KILN_ENUM(Direction, int, None = 0, Up = 1, Down = 2, Left = 4, Right = 8)

constexpr Direction operator|(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Direction operator&(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<int>(a) & static_cast<int>(b));
}
// Needs all bits of the flag: Up|Left (5) against Up|Right (9) leaves 1, so false.
constexpr bool HasFlag(Direction value, Direction flag) { return (value & flag) == flag; }

}  // namespace Corvane::Utils::KilnData
