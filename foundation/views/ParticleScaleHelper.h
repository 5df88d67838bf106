#pragma once
// Every frame, sets its own local scale to the product of its ancestors' local
// scales, so a particle system that scales by its own transform only follows the
// hierarchy above it.
#include "engine/Component.h"

namespace Corvane::Views::Utils {

class ParticleScaleHelper : public kiln::Component {
 protected:
  void Update() override;
};

}  // namespace Corvane::Views::Utils
