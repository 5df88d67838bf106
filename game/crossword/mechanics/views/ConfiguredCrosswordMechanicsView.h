#pragma once
// The mark of a configured mechanic (tarot card, Midas coin, curse): a burst, then
// after a share of the burst's particle lifetime the show sound and the icon's
// appearance, then the resting effect; a pooled effect where the mark disappears.
#include <vector>

#include "engine/GameObject.h"
#include "engine/media/ParticleSystem.h"
#include "foundation/effects/VfxType.h"
#include "game/crossword/mechanics/views/BaseAnimCrosswordMechanicsView.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

class ConfiguredCrosswordMechanicsView : public BaseAnimCrosswordMechanicsView {
 public:
  // Scene values.
  kiln::Ref<kiln::GameObject> createVfx;
  // The burst's particles: their start lifetime times vfxLifeTimeDelayForIcon is the
  // pause before the icon appears.
  kiln::Ref<kiln::ParticleSystem> createVfxParticles;
  kiln::Ref<kiln::GameObject> idleVfx;
  Corvane::Views::VFX::VfxType hideVfxType = Corvane::Views::VFX::VfxType::None;
  float vfxLifeTimeDelayForIcon = 0.35f;
  Corvane::Audio::AudioActionType showSound = Corvane::Audio::AudioActionType::None;
  std::vector<kiln::Ref<kiln::GameObject>> allParticleSystemRenderers;

  const std::vector<kiln::Ref<kiln::GameObject>>& VfxParticleRenderers() const { return allParticleSystemRenderers; }

  kiln::Tween PlayCreateAnimation() override;
  kiln::Tween PlayHideAnimation() override;
  kiln::Tween PlayIdleAnimation() override;
  void ResetView() override;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
