#include "shell/mainscreen/settings/UISwitch.h"

#include "engine/input/PointerEventData.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::MainScreen::Settings {

void UISwitch::Awake() {
  currentState_ = false;
  if (kiln::Slider* track = slider.Get()) track->SetValueWithoutNotify(0);
  ShowLabel(false);
}

void UISwitch::OnDestroy() { _sequence.Kill(); }

void UISwitch::ShowLabel(bool state) {
  if (auto* label = labelValue.Get()) label->SetKey(state ? onKey : offKey);
}

void UISwitch::Init(bool state, std::function<void(bool)> changeState) {
  _sequence.Kill();
  currentState_ = state;
  if (kiln::Slider* track = slider.Get()) track->SetValueWithoutNotify(state ? 1.0f : 0.0f);
  ShowLabel(state);
  _onStateChange = std::move(changeState);
}

void UISwitch::OnPointerClick(kiln::PointerEventData&) {
  if (!_isBeginDraw) OnClick();
}

void UISwitch::OnBeginDrag(kiln::PointerEventData&) { _isBeginDraw = true; }

void UISwitch::OnDrag(kiln::PointerEventData& eventData) {
  // Only a movement to the left turns an on switch off: a purely vertical drag over
  // the track leaves it alone.
  const float dx = eventData.delta.x;
  if ((dx > 0 && !currentState_) || (dx < 0 && currentState_)) OnClick();
}

void UISwitch::OnEndDrag(kiln::PointerEventData&) { _isBeginDraw = false; }

void UISwitch::OnClick() {
  if (_sequence.IsActive()) return;
  currentState_ = !currentState_;
  const bool state = currentState_;
  kiln::Ref<UISwitch> self = this;
  _sequence = kiln::Tweening::NewSequence();
  if (kiln::Slider* track = slider.Get())
    _sequence.Append(kiln::DoValue(*track, state ? 1.0f : 0.0f, _tweenSpeed));
  else
    _sequence.AppendInterval(_tweenSpeed);
  _sequence.InsertCallback(_tweenSpeed / 2, [self, state] {
    if (UISwitch* sw = self.Get()) sw->ShowLabel(state);
  });
  _sequence.AppendCallback([self] {
    if (UISwitch* sw = self.Get()) sw->OnSateChange();
  });
}

void UISwitch::OnSateChange() {
  if (_onStateChange) _onStateChange(currentState_);
  _sequence = kiln::Sequence();
}

}  // namespace Corvane::Views::MainScreen::Settings
