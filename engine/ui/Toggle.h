#pragma once
// An on/off switch flipped by a click; its check graphic is enabled while on.
// OnValueChanged is raised only when the value changes.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace kiln {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData&) override {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
  }

 private:
  void Show() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
  }
  bool isOn_ = false;
};

inline void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  OnValueChanged.Raise(on);
}

inline void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Show();
}

}  // namespace kiln
