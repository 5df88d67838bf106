/*
 * An axis-aligned box stored as its two extreme corners, which can be merged with another box and
 * measured.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace Corvane::Models {

struct RectBounds {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;

  RectBounds Union(const RectBounds& o) const {
    // A default box is the point (0, 0), so a union that starts from one also takes in the origin.
    return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
  }
  kiln::Vector2 Size() const { return {std::fabs(minX - maxX), std::fabs(minY - maxY)}; }
  float Sqr() const {
    kiln::Vector2 s = Size();
    return s.x * s.y;
  }
};

}  // namespace Corvane::Models
