/*
 * Wraps the base icon animation in a longer sequence with effect objects and a sound, and goes on
 * to the idle effect when that sequence completes. The base method runs first, which settles any
 * earlier animation, and its tween becomes the last step here. ResetView switches both effect
 * objects off again.
 */
#include "game/crossword/mechanics/views/ConfiguredCrosswordMechanicsView.h"

#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

namespace {
void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

kiln::Tween ConfiguredCrosswordMechanicsView::PlayCreateAnimation() {
  kiln::Tween iconAnimation = BaseAnimCrosswordMechanicsView::PlayCreateAnimation();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Ref<kiln::GameObject> burst = createVfx;
  if (burst) {
    sequence.AppendCallback([burst] { SetActive(burst, true); });
    // A start lifetime of 2 s at the default share of 0.35 delays the icon by 0.7 s; without a
    // particle system the delay is zero.
    const float lifetime = createVfxParticles ? createVfxParticles->main.startLifetime : 0;
    sequence.AppendInterval(lifetime * vfxLifeTimeDelayForIcon);
  }
  const auto sound = showSound;
  sequence.AppendCallback([sound] {
    if (sound != Corvane::Audio::AudioActionType::None)
      Corvane::Audio::AudioController::Instance()->PlayAudioAction(sound);
  });
  sequence.Append(iconAnimation);
  kiln::Ref<ConfiguredCrosswordMechanicsView> self = this;
  sequence.OnComplete([self, burst] {
    SetActive(burst, false);
    if (self) self->PlayIdleAnimation();
  });
  // Replaces the tween stored by the base method. That one is now nested, and ResetAnimation
  // leaves nested tweens alone, so the outer sequence has to be the one remembered.
  animation_ = sequence;
  return sequence;
}

kiln::Tween ConfiguredCrosswordMechanicsView::PlayHideAnimation() {
  // Without an effect type or a pool, or when the pool returns nothing, only the icon's fade
  // remains.
  if (hideVfxType != Corvane::Views::VFX::VfxType::None && !Corvane::Views::VFX::VfxPool::IsNull())
    if (auto* effect = Corvane::Views::VFX::VfxPool::Instance()->GetPoolItem(hideVfxType, GetTransform().Parent(), true))
      effect->GetTransform().SetPosition(GetTransform().Position());
  return BaseAnimCrosswordMechanicsView::PlayHideAnimation();
}

kiln::Tween ConfiguredCrosswordMechanicsView::PlayIdleAnimation() {
  ResetAnimation();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Ref<kiln::GameObject> idle = idleVfx;
  sequence.AppendCallback([idle] { SetActive(idle, true); });
  return sequence;
}

void ConfiguredCrosswordMechanicsView::ResetView() {
  // Goes first because completing a running create animation can switch the idle effect on; the
  // lines below then switch it off.
  BaseAnimCrosswordMechanicsView::ResetView();
  SetActive(createVfx, false);
  SetActive(idleVfx, false);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
