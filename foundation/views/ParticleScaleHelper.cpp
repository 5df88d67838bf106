/*
 * Multiplies the scales up the parent chain on each update; without a parent the scale becomes 1.
 */
#include "foundation/views/ParticleScaleHelper.h"

#include "engine/Transform.h"

namespace Corvane::Views::Utils {

void ParticleScaleHelper::Update() {
  kiln::Vector3 scale{1, 1, 1};
  // Starts at the parent, since including its own scale would multiply the previous frame's result
  // in again.
  for (kiln::Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    const kiln::Vector3 s = t->LocalScale();
    scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
  }
  GetTransform().SetLocalScale(scale);
}

}  // namespace Corvane::Views::Utils
