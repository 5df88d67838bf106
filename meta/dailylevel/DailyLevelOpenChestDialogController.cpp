/*
 * Plays the keys flying into the chest between the end of the intro and the moment the chest may
 * be opened. The base class's intro completion is held back and called from KeyLanded when the
 * last key arrives, or at once when there are no keys. The flights share one sequence, keys_, and
 * are counted in keysLanded_, which is cleared both at the start of an opening and on return to
 * the pool.
 */
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "online/profile/ProfileController.h"
#include "shell/audio/AudioController.h"
#include "shell/effects/collect/SimpleCollectVfx.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Views::VFX::VfxPool;
using Corvane::Views::VFX::Common::CollectItems::SimpleCollectVfx;
}  // namespace

// The sequence is killed before the base class releases the dialog, so keys still due cannot land
// on a pooled dialog and complete the next opening's intro early.
void DailyLevelOpenChestDialogController::OnReleasePoolItem() {
  keys_.Kill();
  keysLanded_ = 0;
  ReceiveItemsDialogController::OnReleasePoolItem();
}

void DailyLevelOpenChestDialogController::OnIntroAnimationComplete() {
  keysLanded_ = 0;
  // With no keys, KeyLanded would not run, so the base step must be called here or the chest could
  // not be opened.
  if (keysCount_ <= 0) {
    ReceiveItemsDialogController::OnIntroAnimationComplete();
    return;
  }
  kiln::Ref<DailyLevelOpenChestDialogController> self = this;
  keys_ = kiln::Tweening::NewSequence();
  kiln::Transform* start = keysSpawnStartPosition.Get();
  kiln::Transform* finish = keysSpawnFinishPosition.Get();
  for (int i = 0; i < keysCount_; ++i) {
    // Starts are staggered, not chained: three keys start at 0, 0.3 and 0.6 s, whatever the length
    // of a flight.
    const float at = static_cast<float>(i) * kKeyInterval;
    auto* vfx = VfxPool::IsNull() ? nullptr
                                  : dynamic_cast<SimpleCollectVfx*>(VfxPool::Instance()->GetPoolItem(
                                        Corvane::Views::VFX::VfxType::DailyLevelCollectKeys, nullptr, false));
    if (vfx && start && finish) {
      kiln::Ref<SimpleCollectVfx> effect = vfx;
      kiln::Tween fly = vfx->Show(start->Position(), finish->Position(), nullptr, kKeyScatter, 0, true);
      // The release captures the effect and not the dialog, so an effect that has landed goes back
      // to its pool even if the dialog closes within the delay.
      fly.OnComplete([self, effect] {
        if (auto* dialog = self.Get()) dialog->KeyLanded();
        kiln::Tweening::DelayedCall(
            kKeyReleaseDelay,
            [effect] {
              if (auto* e = effect.Get(); e && !VfxPool::IsNull()) VfxPool::Instance()->ReleasePoolItem(e);
            },
            true);
      });
      keys_.Insert(at, fly);
    } else {
      // An effect was taken but an end point is unset, so it goes straight back to the pool.
      if (vfx) VfxPool::Instance()->ReleasePoolItem(vfx);
      // No key effect: each key still lands when its flight would start.
      keys_.InsertCallback(at, [self] {
        if (auto* dialog = self.Get()) dialog->KeyLanded();
      });
    }
  }
}

void DailyLevelOpenChestDialogController::KeyLanded() {
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::DailyLevelStarFlyFinish);
  if (kiln::Transform* container = sourceViewContainer.Get()) {
    // Growing and shrinking take 0.15 s each, together one key interval, so the pulses of keys
    // with equal flight times follow each other without overlapping.
    kiln::Sequence pulse = kiln::Tweening::NewSequence();
    pulse.Append(kiln::DoScale(*container, kPulseScale, kPulseDuration));
    pulse.Append(kiln::DoScale(*container, 1.0f, kPulseDuration));
  }
  // The equality lets the base step run once, at the last key. It relies on each key reporting
  // exactly once, with or without an effect.
  if (++keysLanded_ == keysCount_) ReceiveItemsDialogController::OnIntroAnimationComplete();
}

void DailyLevelOpenChestDialogController::OnOpenContainer() {
  ReceiveItemsDialogController::OnOpenContainer();
  // The type comes from the caller of InitializeDialog, so the profile count is tied to it and not
  // to the class.
  if (GetReceiveItemsDialogType() == ReceiveItemsDialogType::DailyLevelChest)
    Corvane::Modules::Profile::ProfileController::IncrementProfileValue(
        Corvane::Modules::Profile::ProfileData::DailyLevelChestsCount);
}

}  // namespace Corvane::Dialogs
