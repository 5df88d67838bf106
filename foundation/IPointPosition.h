#pragma once
// How a view tells a tutorial where its hand should point.
#include "engine/Math.h"

namespace Corvane::Tutorials {

class IPointPosition {
 public:
  virtual ~IPointPosition() = default;
  // The world point to point at; false when the view has no point to give now.
  virtual bool PointPosition(kiln::Vector3& position) const = 0;
};

}  // namespace Corvane::Tutorials
