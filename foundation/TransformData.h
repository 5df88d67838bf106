#pragma once
// A stored placement: a world position and a local scale.
#include "engine/Json.h"
#include "engine/Math.h"

namespace kiln {
KILN_FIELDS(Vector3, x, y, z)
}  // namespace kiln

namespace Corvane::Utils {

struct TransformData {
  kiln::Vector3 GlobalPosition;
  kiln::Vector3 LocalScale;
};
KILN_FIELDS(TransformData, GlobalPosition, LocalScale)

}  // namespace Corvane::Utils
