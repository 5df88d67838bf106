#pragma once
// What the configured mechanics share: their effects and their place on the `Game`
// animation stream.
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/effects/VfxType.h"
#include "shell/audio/AudioActionType.h"

namespace kiln {
class Transform;
}

namespace Corvane::Screens::Game::Crossword::Mechanics {

struct ConfiguredMechanicsSupport {
  // Plays alongside the `Game` stream, which the level's completion waits for.
  static void AddToGameStream(kiln::Tween tween);
  // A strike effect of that kind from the pool (released automatically) under
  // `parent`, shown from `start` to `end`; an empty sequence without the effect.
  static kiln::Tween Strike(Corvane::Views::VFX::VfxType type, kiln::Transform* parent, kiln::Vector3 start,
                            kiln::Vector3 end, float duration);
  // A pooled effect of that kind placed at `position` (released automatically).
  static void PlaceEffect(Corvane::Views::VFX::VfxType type, kiln::Transform* parent, kiln::Vector3 position);
  static void Play(Corvane::Audio::AudioActionType action);
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
