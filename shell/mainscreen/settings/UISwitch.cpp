/*
 * Keeps a logical state and animates the view towards it. Clicks and drags meet in OnClick, which
 * flips the state and starts one sequence; its last step calls OnSateChange.
 */
#include "shell/mainscreen/settings/UISwitch.h"

#include "engine/input/PointerEventData.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::MainScreen::Settings {

// Init has to come after this, or its state is overwritten with off.
void UISwitch::Awake() {
  currentState_ = false;
  if (kiln::Slider* track = slider.Get()) track->SetValueWithoutNotify(0);
  ShowLabel(false);
}

void UISwitch::OnDestroy() { sequence_.Kill(); }

void UISwitch::ShowLabel(bool state) {
  if (auto* label = labelValue.Get()) label->SetKey(state ? onKey : offKey);
}

void UISwitch::Init(bool state, std::function<void(bool)> changeState) {
  // Stops a running glide first, or its end would report to the new callback.
  sequence_.Kill();
  currentState_ = state;
  if (kiln::Slider* track = slider.Get()) track->SetValueWithoutNotify(state ? 1.0f : 0.0f);
  ShowLabel(state);
  onStateChange_ = std::move(changeState);
}

void UISwitch::OnPointerClick(kiln::PointerEventData&) {
  // A click that arrives during a drag is dropped, as it could undo the drag's flip.
  if (!isBeginDraw_) OnClick();
}

void UISwitch::OnBeginDrag(kiln::PointerEventData&) { isBeginDraw_ = true; }

void UISwitch::OnDrag(kiln::PointerEventData& eventData) {
  // Only a movement to the left turns an on switch off: a purely vertical drag over
  // the track leaves it alone.
  const float dx = eventData.delta.x;
  // After a flip the same direction no longer matches, so one long drag to the right flips once.
  if ((dx > 0 && !currentState_) || (dx < 0 && currentState_)) OnClick();
}

void UISwitch::OnEndDrag(kiln::PointerEventData&) { isBeginDraw_ = false; }

void UISwitch::OnClick() {
  if (sequence_.IsActive()) return;
  // CurrentState gives the new value from here on, before the glide has ended.
  currentState_ = !currentState_;
  const bool state = currentState_;
  kiln::Ref<UISwitch> self = this;
  sequence_ = kiln::Tweening::NewSequence();
  if (kiln::Slider* track = slider.Get())
    sequence_.Append(kiln::DoValue(*track, state ? 1.0f : 0.0f, tweenSpeed_));
  else
    sequence_.AppendInterval(tweenSpeed_);
  sequence_.InsertCallback(tweenSpeed_ / 2, [self, state] {
    if (UISwitch* sw = self.Get()) sw->ShowLabel(state);
  });
  sequence_.AppendCallback([self] {
    if (UISwitch* sw = self.Get()) sw->OnSateChange();
  });
}

// An override has to call this, or the callback is not told.
void UISwitch::OnSateChange() {
  if (onStateChange_) onStateChange_(currentState_);
  sequence_ = kiln::Sequence();
}

}  // namespace Corvane::Views::MainScreen::Settings
