/*
 * Picks the scroll view that gets a drag, points the event's drag target at it and starts the drag
 * there. The choice needs the list's own scroll view from Start and the enclosing one from
 * OnEnable; without either the drag is left alone.
 */
#include "shell/mainscreen/ChoiceScrollFromDirectionMovement.h"

#include <cmath>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "shell/mainscreen/ScrollParentLookup.h"

namespace Corvane::Views::MainScreen {

void ChoiceScrollFromDirectionMovement::Start() { scrollRect_ = GetComponent<kiln::ScrollRect>(); }

void ChoiceScrollFromDirectionMovement::OnEnable() {
  scrollRectParent_ = FindParentScrollOnMainScreen(GetGameObject());
}

void ChoiceScrollFromDirectionMovement::OnInitializePotentialDrag(kiln::PointerEventData&) { isBlock_ = false; }

void ChoiceScrollFromDirectionMovement::OnBeginDrag(kiln::PointerEventData& eventData) {
  kiln::ScrollRect* own = scrollRect_.Get();
  kiln::ScrollRect* parent = scrollRectParent_.Get();
  // A list that scrolls both ways or neither way has no cross direction to judge by.
  if (!own || !parent || isBlock_ || own->horizontal == own->vertical) return;
  // Set before the drag start is sent on, because a start sent to the list's own object can reach
  // this component again and would otherwise choose anew.
  isBlock_ = true;
  kiln::Vector2 moved = eventData.position - eventData.pressPosition;
  float dx = std::fabs(moved.x);
  float dy = std::fabs(moved.y);
  // A vertical list moved by (16, 40) hands the drag on, since 16 is over 15; one moved by (10,
  // 12) keeps it.
  bool toParent = own->vertical ? (dx > kCrossThreshold || dx > dy) : (dy > dx || dy > kCrossThreshold);
  kiln::ScrollRect* chosen = toParent ? parent : own;
  if (toParent) own->OnEndDrag(eventData);
  kiln::GameObject* target = &chosen->GetGameObject();
  eventData.SetPointerDrag(target);
  kiln::ExecuteEvents::Execute(target, &kiln::IBeginDragHandler::OnBeginDrag, eventData);
}

void ChoiceScrollFromDirectionMovement::OnEndDrag(kiln::PointerEventData&) { isBlock_ = false; }

}  // namespace Corvane::Views::MainScreen
