#include "shell/mainscreen/ChoiceScrollFromDirectionMovement.h"

#include <cmath>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "shell/mainscreen/ScrollParentLookup.h"

namespace Corvane::Views::MainScreen {

void ChoiceScrollFromDirectionMovement::Start() { _scrollRect = GetComponent<kiln::ScrollRect>(); }

void ChoiceScrollFromDirectionMovement::OnEnable() {
  _scrollRectParent = FindParentScrollOnMainScreen(GetGameObject());
}

void ChoiceScrollFromDirectionMovement::OnInitializePotentialDrag(kiln::PointerEventData&) { _isBlock = false; }

void ChoiceScrollFromDirectionMovement::OnBeginDrag(kiln::PointerEventData& eventData) {
  kiln::ScrollRect* own = _scrollRect.Get();
  kiln::ScrollRect* parent = _scrollRectParent.Get();
  if (!own || !parent || _isBlock || own->horizontal == own->vertical) return;
  _isBlock = true;
  kiln::Vector2 moved = eventData.position - eventData.pressPosition;
  float dx = std::fabs(moved.x);
  float dy = std::fabs(moved.y);
  bool toParent = own->vertical ? (dx > CrossThreshold || dx > dy) : (dy > dx || dy > CrossThreshold);
  kiln::ScrollRect* chosen = toParent ? parent : own;
  if (toParent) own->OnEndDrag(eventData);
  kiln::GameObject* target = &chosen->GetGameObject();
  eventData.SetPointerDrag(target);
  kiln::ExecuteEvents::Execute(target, &kiln::IBeginDragHandler::OnBeginDrag, eventData);
}

void ChoiceScrollFromDirectionMovement::OnEndDrag(kiln::PointerEventData&) { _isBlock = false; }

}  // namespace Corvane::Views::MainScreen
