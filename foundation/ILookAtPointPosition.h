#pragma once
// How a view tells a tutorial which way its hand should look.
#include <optional>

#include "engine/Math.h"

namespace Corvane::Tutorials {

class ILookAtPointPosition {
 public:
  virtual ~ILookAtPointPosition() = default;
  // The world point the hand should look at, or none.
  virtual std::optional<kiln::Vector3> LookAtPosition() = 0;
};

}  // namespace Corvane::Tutorials
