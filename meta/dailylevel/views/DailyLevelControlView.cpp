/*
 * Switches the play area between its three states and shows the stars earned on the level, at once
 * or in flight to the progress view. SetState picks the visible parts and, after a completed
 * level, runs the countdown that leads back to LevelAvailable. UpdateViewAnimated only builds a
 * sequence; the sounds and the added stars happen as it plays, so its callbacks hold Refs and
 * check them.
 */
#include "meta/dailylevel/views/DailyLevelControlView.h"

#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "game/tutorials/TutorialsController.h"
#include "meta/dailylevel/views/DailyLevelProgressView.h"
#include "shell/TimerController.h"
#include "shell/audio/AudioController.h"
#include "shell/effects/collect/SimpleCollectVfx.h"

namespace Corvane::Modules::DailyLevel::Views {

namespace {
void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (kiln::GameObject* o = object.Get()) o->SetActive(active);
}
void Play(Corvane::Audio::AudioActionType sound) { Corvane::Audio::AudioController::Instance()->PlayAudioAction(sound); }
}  // namespace

// Raises the tutorial event each time the object is enabled, so switching it on early would ask
// for the tutorial early.
void DailyLevelControlView::OnEnable() {
  Corvane::Tutorials::TutorialsController::Instance()->SetEvent(Corvane::Tutorials::TutorialType::DailyLevelPlay);
}

void DailyLevelControlView::OnDestroy() { timer_.Reset(); }

void DailyLevelControlView::SetState(DailyLevelState state, const DailyLevelInfo& info) {
  state_ = state;
  if (auto* label = playButtonText.Get()) label->SetKey(state == DailyLevelState::Reward ? kRewardKey : kPlayKey);
  SetActive(playButton, state != DailyLevelState::LevelComplete);
  SetActive(continueButton, state == DailyLevelState::LevelComplete);
  SetActive(starsPanel, state != DailyLevelState::Reward);
  if (auto* text = timerText.Get()) text->GetGameObject().SetActive(state == DailyLevelState::LevelComplete);
  // Comes before the early return so that leaving LevelComplete also ends its countdown.
  timer_.Reset();
  if (state != DailyLevelState::LevelComplete) return;
  kiln::Ref<DailyLevelControlView> self = this;
  Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      kTimerName, info.ResetLevelTime(),
      [self, info](long long seconds) {
        auto* view = self.Get();
        if (!view) return;
        // A negative value marks the end of the countdown. The view then moves itself to
        // LevelAvailable, using the record captured when the timer started.
        if (seconds < 0) {
          view->timer_.Reset();
          view->SetState(DailyLevelState::LevelAvailable, info);
        } else if (auto* text = view->timerText.Get()) {
          text->UpdateTimer(seconds);
        }
      },
      false, timer_);
}

void DailyLevelControlView::UpdateView(const DailyLevelInfo& info) {
  for (auto& star : stars)
    if (auto* view = star.Get()) view->Setup();
  // Both bounds are needed: the record may count more stars than there are views. With three views
  // and a count of 2, indexes 0 and 1 are shown.
  for (int i = 0; i < static_cast<int>(stars.size()) && i < info.LevelStarsCount; ++i)
    if (auto* view = stars[static_cast<size_t>(i)].Get()) view->Show(false);
}

// Uses the same bounds and visibility test as UpdateViewAnimated, so true means that at least one
// star would fly there. Keep the two in step.
bool DailyLevelControlView::HasStarsToFly(const DailyLevelInfo& info) const {
  for (int i = 0; i < static_cast<int>(stars.size()) && i < info.LevelStarsCount; ++i)
    if (const auto* star = stars[static_cast<size_t>(i)].Get(); star && !star->IsVisible()) return true;
  return false;
}

kiln::Sequence DailyLevelControlView::UpdateViewAnimated(const DailyLevelInfo& info,
                                                         DailyLevelProgressView* progressView) {
  using Corvane::Views::VFX::VfxPool;
  using Corvane::Views::VFX::Common::CollectItems::SimpleCollectVfx;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::Ref<DailyLevelProgressView> progress = progressView;
  int flying = 0;
  for (int i = 0; i < static_cast<int>(stars.size()) && i < info.LevelStarsCount; ++i) {
    DailyLevelPlayButtonStarView* star = stars[static_cast<size_t>(i)].Get();
    // Stars already on show are skipped and add nothing to the progress view again. If the first
    // of three is visible and the count is 3, only the second and third fly.
    if (!star || star->IsVisible()) continue;
    kiln::Sequence one = kiln::Tweening::NewSequence();
    one.Append(star->Show(true));
    one.AppendCallback([] { Play(Corvane::Audio::AudioActionType::DailyLevelStarFly); });
    auto arrive = [progress] {
      Play(Corvane::Audio::AudioActionType::DailyLevelStarFlyFinish);
      if (auto* view = progress.Get()) view->AddStars(1);
    };
    // The effect is null when there is no pool or the item is of another type; the star then takes
    // the branch without a flight.
    auto* vfx = VfxPool::IsNull() ? nullptr
                                  : dynamic_cast<SimpleCollectVfx*>(VfxPool::Instance()->GetPoolItem(
                                        Corvane::Views::VFX::VfxType::DailyLevelCollectStars, nullptr, false));
    kiln::Transform* target = progressView ? progressView->starsProgressIcon.Get() : nullptr;
    if (vfx && target && star->starImage.Get()) {
      kiln::Ref<SimpleCollectVfx> effect = vfx;
      kiln::Tween fly = vfx->Show(star->starImage->GetTransform().Position(), target->Position(), nullptr, 0,
                                  kStarFlyDelay, false);
      // The star counts as soon as the flight ends, but the effect goes back to the pool only
      // after kStarReleaseDelay.
      fly.OnComplete([arrive, effect] {
        arrive();
        kiln::Tweening::DelayedCall(
            kStarReleaseDelay,
            [effect] {
              if (auto* e = effect.Get()) VfxPool::Instance()->ReleasePoolItem(e);
            },
            true);
      });
      // Inserted at 0, so the flight's own delay runs alongside the pop instead of after it.
      one.Insert(0, fly);
    } else {
      // An effect was taken but can't be used, for lack of a target or star image, so it is
      // returned at once.
      if (vfx) VfxPool::Instance()->ReleasePoolItem(vfx);
      // No effect to fly: the star still arrives when a flight would have.
      one.InsertCallback(kStarFlyDelay + DailyLevelPlayButtonStarView::kPopDuration, arrive);
    }
    // The offset counts flying stars, not indexes, so skipped stars leave no gap: the first starts
    // at 0 and the next one kStarInterval later.
    sequence.Insert(static_cast<float>(flying) * kStarInterval, one);
    ++flying;
  }
  return sequence;
}

}  // namespace Corvane::Modules::DailyLevel::Views
