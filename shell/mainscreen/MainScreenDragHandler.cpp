/*
 * Redirects a drag begun on this element: the event's drag target becomes the enclosing scroll
 * view.
 */
#include "shell/mainscreen/MainScreenDragHandler.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "shell/mainscreen/ScrollParentLookup.h"

namespace Corvane::Views::MainScreen {

void MainScreenDragHandler::OnEnable() { scrollRectParent_ = FindParentScrollOnMainScreen(GetGameObject()); }

void MainScreenDragHandler::OnBeginDrag(kiln::PointerEventData& eventData) {
  kiln::ScrollRect* parent = scrollRectParent_.Get();
  if (!parent) return;
  kiln::GameObject* target = &parent->GetGameObject();
  eventData.SetPointerDrag(target);
  // The begin event was delivered to this element, so the new target has to be sent its own.
  kiln::ExecuteEvents::Execute(target, &kiln::IBeginDragHandler::OnBeginDrag, eventData);
}

}  // namespace Corvane::Views::MainScreen
