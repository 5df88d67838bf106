/*
 * Supplies the hint controllers with pooled board effects and puts their tweens on the shared
 * animation streams, where HoldGameStream too goes through AddParallel.
 */
#include "game/hints/HintEffects.h"

#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "shell/AnimationController.h"

namespace Corvane::Screens::Game::Hints {

namespace {
using Corvane::Utils::Animations::AnimationController;
using Corvane::Utils::Animations::AnimationStreamType;
constexpr float kHold = 0.5f;
}  // namespace

Corvane::Views::VFX::BaseVfx* HintEffects::Take(Corvane::Views::VFX::VfxType type, kiln::Transform* parent) {
  using Corvane::Views::VFX::VfxPool;
  // Null without a pool, so callers test the result or ignore it; a dynamic_cast on it simply
  // stays null.
  return VfxPool::IsNull() ? nullptr : VfxPool::Instance()->GetPoolItem(type, parent, true);
}

void HintEffects::HoldGameStream() {
  kiln::Sequence hold = kiln::Tweening::NewSequence();
  hold.AppendInterval(kHold);
  AddParallel(false, hold);
}

void HintEffects::AddParallel(bool beforeGame, kiln::Tween tween) {
  // An inactive tween is dropped here, so callers need not check theirs first.
  if (!tween.IsActive()) return;
  AnimationController::Instance().AddParallelAnimation(
      beforeGame ? AnimationStreamType::BeforeGame : AnimationStreamType::Game, tween);
}

}  // namespace Corvane::Screens::Game::Hints
