#pragma once
// A pooled particle effect that also exposes its main particle system, whose start
// lifetime a mechanic view reads to time its icon.
#include "engine/Object.h"
#include "engine/media/ParticleSystem.h"
#include "foundation/effects/SimpleVfx.h"

namespace Corvane::Views::VFX {

class SimpleExtendedVfx : public SimpleVfx {
 public:
  // Scene-assigned; may be null.
  kiln::Ref<kiln::ParticleSystem> targetParticle;

  kiln::ParticleSystem* TargetParticle() const { return targetParticle.Get(); }
};

}  // namespace Corvane::Views::VFX
