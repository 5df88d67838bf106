/*
 * Runs a hint that waits for the player: ShowHint subscribes to the board's cell clicks and the
 * locker's cancel, locks the screen and returns before anything is opened. Whichever event comes
 * first reports the use and drops both subscriptions. The controller holds the subscriptions and
 * their handlers hold the controller, a cycle that these resets break.
 */
#include "game/hints/WandHintController.h"

#include "engine/tween/Tweening.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/hints/HintEffects.h"
#include "game/views/GameScreenLocker.h"
#include "game/vfx/GameHintVfx.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Hints {

void WandHintController::ShowHint(HintCallback onComplete) {
  auto* board = BoardOrFail(onComplete);
  if (!board) return;
  auto* locker = GameController()->gameScreenLocker.Get();
  if (!locker) {
    onComplete(false, 0);
    return;
  }
  // The handlers keep the controller alive until the tap or the cancel.
  std::shared_ptr<WandHintController> self = shared_from_this();
  kiln::Ref<Views::GameScreenLocker> lockerRef = locker;
  cellClick_ = board->CellClick.Add([self, onComplete, lockerRef](Crossword::CrosswordCharacterController& cell) {
    // Screen and board are looked up again at the tap, since either may have gone during the wait;
    // the tap then counts as not allowed.
    GameScreenController* s = self->GameController();
    auto* b = s ? s->crosswordController.Get() : nullptr;
    const bool allowed = b && cell.AllowedForHint();
    if (allowed) {
      Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::HintWandClick);
      HintEffects::HoldGameStream();
      if (auto* kWand = dynamic_cast<Corvane::Views::VFX::GameHintWandVfx*>(
              HintEffects::Take(Corvane::Views::VFX::VfxType::GameHintWand, &cell.GetTransform())))
        kWand->Show();
      b->AddHint(cell, false, false);
      kiln::Tween reveal = cell.PlayShowHintAnimation(0, true);
      kiln::Tween crossing = b->OnCellHintedAnimation(cell, true);
      // Both tweens are held and then started by one delayed call, so the letter and its crossing
      // words animate together, 0.9 s after the tap.
      reveal.Pause();
      crossing.Pause();
      kiln::Tweening::DelayedCall(
          kRevealDelay,
          [reveal, crossing]() mutable {
            reveal.Play();
            crossing.Play();
          },
          true);
    }
    auto keep = self;  // the handler goes with its token below
    onComplete(allowed, allowed ? 1 : 0);
    if (auto* l = lockerRef.Get()) l->UnlockScreen([] {}, true);
    // This reset destroys the running handler with its captures, so the locker is used before it
    // and the second reset goes through the local copy.
    keep->cellClick_.Reset();
    keep->cancel_.Reset();
  });
  cancel_ = locker->Cancel.Add([self, onComplete] {
    auto keep = self;
    onComplete(false, 0);
    keep->cellClick_.Reset();
    keep->cancel_.Reset();
  });
  // Locks last, with both handlers already in place to hear the first tap or cancel.
  locker->LockScreen([] {}, {&board->GetGameObject()});
}

}  // namespace Corvane::Screens::Game::Hints
