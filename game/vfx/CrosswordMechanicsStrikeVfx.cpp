/*
 * Builds a pooled strike effect as one tween sequence. The pool hook hides both parts; Show then
 * places them, reveals the view at once and returns the sequence, whose last callback swaps the
 * view for the blast.
 */
#include "game/vfx/CrosswordMechanicsStrikeVfx.h"

#include "engine/tween/Shortcuts.h"
#include "game/vfx/BoardUnits.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::VFX {

void CrosswordMechanicsStrikeVfx::OnInitializePoolItem() {
  if (strikeView) strikeView->SetActive(false);
  if (blastEffects) blastEffects->SetActive(false);
}

kiln::Tween CrosswordMechanicsStrikeVfx::Show(kiln::Vector3 start, kiln::Vector3 end, float duration) {
  // A distance of 4.4 units at speed 2.2 gives 2 seconds; with a speed of zero or less the
  // duration stays 0.
  if (duration == 0 && speed > 0) duration = BoardUnits::Distance(start, end, &GetTransform()) / speed;
  if (blastEffects) blastEffects->GetTransform().SetPosition(end);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (!strikeView) return sequence;
  // The callbacks hold these copies instead of this, and test them when they fire.
  kiln::Ref<kiln::GameObject> view = strikeView;
  kiln::Ref<kiln::GameObject> blast = blastEffects;
  view->GetTransform().SetPosition(start);
  view->SetActive(true);
  const auto sound = strikeSound;
  sequence.AppendInterval(delayBeforeMoving);
  sequence.AppendCallback([sound] {
    if (sound != Corvane::Audio::AudioActionType::None)
      Corvane::Audio::AudioController::Instance()->PlayAudioAction(sound);
  });
  sequence.Append(kiln::DoPath(view->GetTransform(), {start, end}, duration, kiln::PathType::CatmullRom,
                               kiln::PathMode::Sidescroller2D, 10));
  sequence.AppendCallback([view, blast] {
    if (blast) blast->SetActive(true);
    if (view) view->SetActive(false);
  });
  return sequence;
}

}  // namespace Corvane::Views::VFX
