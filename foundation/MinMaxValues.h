/*
 * A pair of floats, both zero by default, compared member by member.
 */
#pragma once

namespace Corvane::Utils {

struct MinMaxValues {
  float Min = 0;
  float Max = 0;

  bool operator==(const MinMaxValues&) const = default;
};

}  // namespace Corvane::Utils
