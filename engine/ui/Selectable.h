#pragma once
// Base of the UI controls: an interactable switch (also off when a canvas group
// above says not interactable) and the pointer state a control shows.
#include "engine/Component.h"
#include "engine/input/EventHandlers.h"

namespace kiln {

class RectTransform;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  bool IsInteractable() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  RectTransform* GetRectTransform() const;

  void OnPointerDown(PointerEventData&) override { pointerDown_ = true; }
  void OnPointerUp(PointerEventData&) override { pointerDown_ = false; }
  void OnPointerEnter(PointerEventData&) override { pointerInside_ = true; }
  void OnPointerExit(PointerEventData&) override { pointerInside_ = false; }

 protected:
  void OnDisable() override { pointerDown_ = pointerInside_ = false; }

 private:
  bool pointerInside_ = false, pointerDown_ = false;
};

}  // namespace kiln
