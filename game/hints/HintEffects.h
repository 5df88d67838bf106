#pragma once
// What the hint kinds share: their board effects from the pool and their place on
// the animation streams.
#include "engine/tween/Tween.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"

namespace kiln {
class Transform;
}

namespace Corvane::Screens::Game::Hints {

struct HintEffects {
  // An effect of that kind under `parent`, released automatically; null without one.
  static Corvane::Views::VFX::BaseVfx* Take(Corvane::Views::VFX::VfxType type, kiln::Transform* parent);
  // An empty 0.5 s entry of the `Game` stream, so the level's completion waits for
  // the hint's reveal.
  static void HoldGameStream();
  static void AddParallel(bool beforeGame, kiln::Tween tween);
};

}  // namespace Corvane::Screens::Game::Hints
