#pragma once
// Put on an element inside a main-screen panel that should not keep drags for
// itself: a drag started on it goes to the nearest enclosing scroll view (found when
// the element is enabled while the main screen is current). Without one the drag is
// ignored. Does not keep the scroll view alive.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Views::MainScreen {

class MainScreenDragHandler : public kiln::Component,
                              public kiln::IBeginDragHandler,
                              public kiln::IDragHandler,
                              public kiln::IEndDragHandler {
 public:
  void OnBeginDrag(kiln::PointerEventData& eventData) override;
  void OnDrag(kiln::PointerEventData&) override {}
  void OnEndDrag(kiln::PointerEventData&) override {}

 protected:
  void OnEnable() override;

 private:
  kiln::Ref<kiln::ScrollRect> scrollRectParent_;
};

}  // namespace Corvane::Views::MainScreen
