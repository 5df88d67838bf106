#pragma once
// Routes pointer input to the UI. In each frame's input phase the current event
// system takes the frame's pointer samples in order and, per sample, raycasts
// through every enabled raycaster, sorts the hits (sorting layer, then sorting
// order, then later root canvases over earlier ones, then drawing depth: the
// topmost first) and sends the notices:
//   down   pointer-down to the first handler up from the hit; the press target is
//          that object, or the first click handler up from the hit;
//   move   enter/exit along the changed part of the hierarchy; once the pointer has
//          moved `pixelDragThreshold` from its press position, begin-drag to the drag
//          target (the first drag handler up from the pressed hit), then drag on
//          every move. The drag goes to whatever object the drag target is by then,
//          so a handler may hand the drag over. A drag that starts takes the click
//          away from the press, and a pressed object other than the drag target
//          gets its pointer-up at once;
//   up     pointer-up to the pressed object; click only when the release lands on
//          the same click handler that was pressed and no drag took the press;
//          drop to the object under the pointer and end-drag to the drag target.
// Touches enter what they press and exit everything on release; the mouse hovers.
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

namespace kiln {

class EventSystem : public Component {
 public:
  // The event system that routes input: the first enabled one.
  static EventSystem* Current();

  int pixelDragThreshold = 10;
  // Presses of one object within this many seconds count as one multi-click.
  float multiClickTime = 0.3f;

  // Every hit under the pointer, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // Whether the pointer (kMouse or a touch id) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = Input::kMouse) const;

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object);

  // The pointer's state, null for a pointer never seen.
  const PointerEventData* GetPointer(int pointerId) const;

  // Routes one sample now (the frame does this for the fed samples).
  void Process(const PointerSample& sample);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessFrame();
  void Press(PointerEventData& d, GameObject* over);
  void Release(PointerEventData& d, GameObject* over, bool touch);
  void Drag(PointerEventData& d);
  void EnterExit(PointerEventData& d, GameObject* newEnter);

  Subscription hook_;
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace kiln
