#pragma once
// How a view tells a tutorial which way its hand should look.
#include "engine/Math.h"

namespace Corvane::Tutorials {

class ILookAtPointPosition {
 public:
  virtual ~ILookAtPointPosition() = default;
  // The world point the hand should look at; false when there is none.
  virtual bool LookAtPosition(kiln::Vector3& position) const = 0;
};

}  // namespace Corvane::Tutorials
