/*
 * Wraps the animation stream, effect pool and audio calls of the mechanics so that a missing pool
 * or effect, or a tween that is not active, needs no check by the caller.
 */
#include "game/crossword/mechanics/ConfiguredMechanicsSupport.h"

#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "game/vfx/CrosswordMechanicsStrikeVfx.h"
#include "shell/AnimationController.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

// An inactive tween is ignored, so callers can pass the result of UpdateMechanics on directly,
// even when nothing was animated.
void ConfiguredMechanicsSupport::AddToGameStream(kiln::Tween tween) {
  if (!tween.IsActive()) return;
  Corvane::Utils::Animations::AnimationController::Instance().AddParallelAnimation(
      Corvane::Utils::Animations::AnimationStreamType::Game, tween);
}

// A missing pool, a missing item and an item that is not a strike effect all end in the same empty
// sequence. Callers can therefore append the result or attach a completion callback to it without
// testing it first.
kiln::Tween ConfiguredMechanicsSupport::Strike(Corvane::Views::VFX::VfxType type, kiln::Transform* parent,
                                               kiln::Vector3 start, kiln::Vector3 end, float duration) {
  using Corvane::Views::VFX::VfxPool;
  auto* effect = VfxPool::IsNull() ? nullptr
                                   : dynamic_cast<Corvane::Views::VFX::CrosswordMechanicsStrikeVfx*>(
                                         VfxPool::Instance()->GetPoolItem(type, parent, true));
  if (!effect) return kiln::Tweening::NewSequence();
  return effect->Show(start, end, duration);
}

void ConfiguredMechanicsSupport::PlaceEffect(Corvane::Views::VFX::VfxType type, kiln::Transform* parent,
                                             kiln::Vector3 position) {
  using Corvane::Views::VFX::VfxPool;
  // Without a pool or an item the effect is simply left out.
  if (VfxPool::IsNull()) return;
  if (auto* effect = VfxPool::Instance()->GetPoolItem(type, parent, true)) effect->GetTransform().SetPosition(position);
}

void ConfiguredMechanicsSupport::Play(Corvane::Audio::AudioActionType action) {
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(action);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
