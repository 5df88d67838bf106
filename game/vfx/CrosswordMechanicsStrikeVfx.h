#pragma once
// A mark flying from one cell to another (the tarot card's strike, the Midas coin's
// hop, the curse's jump): after `delayBeforeMoving` the strike sound plays and the
// view moves along a two-point curved path; on arrival the blast shows and the view
// hides.
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/BaseVfx.h"
#include "foundation/effects/VfxType.h"
#include "shell/audio/AudioActionType.h"

namespace Corvane::Views::VFX {

class CrosswordMechanicsStrikeVfx : public BaseVfx {
 public:
  // Scene-assigned.
  VfxType strikeType = VfxType::CrosswordMechanicsTarotCardStrike;
  Corvane::Audio::AudioActionType strikeSound = Corvane::Audio::AudioActionType::None;
  float delayBeforeMoving = 1;
  // World units per second (see BoardUnits).
  float speed = 2.2f;
  kiln::Ref<kiln::GameObject> strikeView;
  kiln::Ref<kiln::GameObject> blastEffects;

  Corvane::Models::Pool::PoolKey GetKey() const override { return strikeType; }
  void OnInitializePoolItem() override;

  // From `start` to `end` (world positions); a duration of 0 comes from the speed.
  kiln::Tween Show(kiln::Vector3 start, kiln::Vector3 end, float duration);
};

}  // namespace Corvane::Views::VFX
