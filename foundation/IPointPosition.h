#pragma once
// How a view tells a tutorial where its hand should point.
#include <optional>

#include "engine/Math.h"

namespace Corvane::Tutorials {

class IPointPosition {
 public:
  virtual ~IPointPosition() = default;
  // The world point to point at, or none when the view has no point to give now.
  virtual std::optional<kiln::Vector3> PointPosition() = 0;
};

}  // namespace Corvane::Tutorials
