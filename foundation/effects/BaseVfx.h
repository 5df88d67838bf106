#pragma once
// Base of every pooled short effect. An effect is taken from VfxPool, placed, and
// given back by the pool after `lifeTime` or by its user; it is never destroyed.
//
// Each time an effect is given back its use number grows. A flight or any other
// animation started on an effect remembers the number it started under and stops
// touching the effect once the number has moved on, so an effect that went back to
// the pool (and maybe out again to someone else) is never driven by an old user.
#include "foundation/BasePoolItem.h"

namespace Corvane::Views::VFX {

class VfxPool;

class BaseVfx : public Corvane::Models::Pool::BasePoolItem {
 public:
  // Seconds an arrival effect plays after a flying icon lands.
  static constexpr float kFlyFinishEffectVfxTime = 1.0f;

  // Scene-assigned: seconds from being taken until the pool takes the effect back
  // (when taken with automatic release).
  float lifeTime = 1;

  // The current use; see the note above.
  unsigned UseNumber() const { return useNumber_; }
  // Whether the effect is still in the use that had number `use`.
  bool IsInUse(unsigned use) const { return useNumber_ == use && !IsIdle(); }

 private:
  friend class VfxPool;
  unsigned useNumber_ = 0;
};

}  // namespace Corvane::Views::VFX
