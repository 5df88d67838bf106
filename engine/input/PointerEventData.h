#pragma once
// What the event system knows about one pointer, handed to every pointer handler.
// It outlives frames (a press and its release are frames apart), so it holds scene
// objects by handle: a pressed object destroyed mid-press reads as null.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace kiln {

class BaseRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  int sortingLayer = 0;  // layer value of the canvas the hit draws in
  int sortingOrder = 0;
  int rootOrder = 0;     // later root canvases draw over earlier ones
  int depth = 0;         // drawing order within the canvas tree
  Vector2 screenPosition;
  Vector3 worldPosition;

  GameObject* Object() const { return gameObject.Get(); }
  bool IsValid() const { return gameObject.Get() != nullptr; }
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position;
  // Movement since the pointer's previous sample.
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool dragging = false;
  // A handler of the potential-drag notice may turn this off to drag at once.
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0;

  GameObject* PointerEnter() const { return pointerEnter_.Get(); }
  GameObject* PointerPress() const { return pointerPress_.Get(); }
  GameObject* RawPointerPress() const { return rawPointerPress_.Get(); }
  GameObject* LastPress() const { return lastPress_.Get(); }
  GameObject* PointerDrag() const { return pointerDrag_.Get(); }
  void SetPointerPress(GameObject* o);
  void SetRawPointerPress(GameObject* o) { rawPointerPress_ = o; }
  // Hands the drag to another object: later drag and end-drag notices go to it.
  // A handler of begin-drag that finds the drag is not its own calls this (and
  // sends the new owner its begin-drag itself when it wants one).
  void SetPointerDrag(GameObject* o) { pointerDrag_ = o; }
  void SetPointerEnter(GameObject* o) { pointerEnter_ = o; }
  // The objects the pointer is over, from the innermost up to the last entered.
  std::vector<Ref<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool Used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  Ref<GameObject> pointerEnter_, pointerPress_, rawPointerPress_, lastPress_, pointerDrag_;
  bool used_ = false;
};

inline void PointerEventData::SetPointerPress(GameObject* o) {
  if (pointerPress_.Get() == o) return;
  lastPress_ = pointerPress_;
  pointerPress_ = o;
}

}  // namespace kiln
