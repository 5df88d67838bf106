/*
 * Shows the chest's key count and either the ready text or a countdown. An animated update only
 * wraps the plain one: the icon swells, UpdateView runs again without animation at the peak, and
 * the icon shrinks back. The timer subscription lives in timer_ and is dropped on each plain
 * update and on destruction.
 */
#include "meta/dailylevel/views/DailyLevelChestView.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "foundation/localization/Localization.h"
#include "shell/TimerController.h"

namespace Corvane::Modules::DailyLevel::Views {

kiln::Tween DailyLevelChestView::UpdateView(const DailyLevelInfo& info, bool animated) {
  kiln::Transform* icon = chestIcon.Get();
  if (animated && icon) {
    kiln::Ref<DailyLevelChestView> self = this;
    kiln::Sequence pulse = kiln::Tweening::NewSequence();
    pulse.Append(kiln::DoScale(*icon, kPulseScale, kPulseDuration));
    // The record is captured by value, because this runs after UpdateView has returned.
    pulse.AppendCallback([self, info] {
      if (auto* view = self.Get()) view->UpdateView(info, false);
    });
    pulse.Append(kiln::DoScale(*icon, 1.0f, kPulseDuration));
    return pulse;
  }
  if (auto* keys = keysCountText.Get()) keys->SetText(std::to_string(info.ChestKeysCount));
  // Ends an earlier countdown first; otherwise it could write over the ready text.
  timer_.Reset();
  if (info.IsChestReady()) {
    ShowReady();
  } else {
    kiln::Ref<DailyLevelChestView> self = this;
    Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
        kTimerName, DailyLevelInfo::FirstDayOfNextMonth(kiln::DateTime::Now()),
        [self](long long seconds) {
          auto* view = self.Get();
          if (!view) return;
          if (seconds < 0) {
            view->timer_.Reset();
            view->ShowReady();
          } else if (auto* text = view->timerCountText.Get()) {
            text->UpdateTimer(seconds);
          }
        },
        false, timer_);
  }
  return kiln::Tweening::NewSequence();
}

void DailyLevelChestView::ShowReady() {
  auto* text = timerCountText.Get();
  kiln::RichTextLabel* label = text ? text->text_.Get() : nullptr;
  if (!label) return;
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  // Without a localization controller the key itself is shown, so the label doesn't keep a stale
  // countdown.
  label->SetText(controller ? controller->Get(kReadyKey) : std::string(kReadyKey));
}

void DailyLevelChestView::OnDestroy() { timer_.Reset(); }

}  // namespace Corvane::Modules::DailyLevel::Views
