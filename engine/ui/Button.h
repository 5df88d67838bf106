#pragma once
// A button: a click while it is active, enabled and interactable raises OnClick.
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace kiln {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> OnClick;
  void OnPointerClick(PointerEventData&) override {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
  }
};

}  // namespace kiln
