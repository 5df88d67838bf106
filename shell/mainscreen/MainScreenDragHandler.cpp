#include "shell/mainscreen/MainScreenDragHandler.h"

#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerEventData.h"
#include "shell/mainscreen/ScrollParentLookup.h"

namespace Corvane::Views::MainScreen {

void MainScreenDragHandler::OnEnable() { _scrollRectParent = FindParentScrollOnMainScreen(GetGameObject()); }

void MainScreenDragHandler::OnBeginDrag(kiln::PointerEventData& eventData) {
  kiln::ScrollRect* parent = _scrollRectParent.Get();
  if (!parent) return;
  kiln::GameObject* target = &parent->GetGameObject();
  eventData.SetPointerDrag(target);
  kiln::ExecuteEvents::Execute(target, &kiln::IBeginDragHandler::OnBeginDrag, eventData);
}

}  // namespace Corvane::Views::MainScreen
