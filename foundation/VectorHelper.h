#pragma once
#include "engine/Math.h"
#include "foundation/Direction.h"

namespace Corvane::Utils::KilnData {

class VectorHelper {
 public:
  // The unit step of a single direction, y up; None and any combination give zero.
  static kiln::Vector3 GetVector3(Direction direction);
  static kiln::Vector2 GetVector2(Direction direction);
};

}  // namespace Corvane::Utils::KilnData
