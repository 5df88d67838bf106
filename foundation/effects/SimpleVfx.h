#pragma once
// A plain pooled particle effect: it plays when its object becomes active; taking
// and returning it need no reset.
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"

namespace Corvane::Views::VFX {

class SimpleVfx : public BaseVfx {
 public:
  // Scene-assigned: the pool key.
  VfxType vfxType = VfxType::None;

  Corvane::Models::Pool::PoolKey GetKey() const override { return vfxType; }
};

}  // namespace Corvane::Views::VFX
