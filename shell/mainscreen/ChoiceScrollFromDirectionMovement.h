#pragma once
// Put on a scroll list inside a main-screen panel that scrolls one way only: a drag
// started on the list stays with the list when it runs along the list, and goes to
// the enclosing scroll view (normally the pager) when it runs across. Measured from
// the press: a vertical list hands on when |dx| > 15 or |dx| > |dy|; a horizontal
// list when |dy| > |dx| or |dy| > 15 (screen units).
//
// The choice is made once per press: it is allowed again at every new press, so a
// drag that was handed on (and so ended at the other scroll view, never here) never
// leaves the next one unchosen. When the drag is handed on, the list's own scroll
// view, which heard the same drag start, lets go of it: put this component after the
// list's scroll view on their object, so that the scroll view hears the start first.
//
// The list's scroll view is the one on this object (taken at start); the enclosing
// one is found when the list is enabled while the main screen is current. Neither
// is kept alive.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Views::MainScreen {

class ChoiceScrollFromDirectionMovement : public kiln::Component,
                                          public kiln::IInitializePotentialDragHandler,
                                          public kiln::IBeginDragHandler,
                                          public kiln::IEndDragHandler {
 public:
  // Sideways movement (screen units) past which a drag leaves its list.
  static constexpr float kCrossThreshold = 15;

  void OnInitializePotentialDrag(kiln::PointerEventData& eventData) override;
  void OnBeginDrag(kiln::PointerEventData& eventData) override;
  void OnEndDrag(kiln::PointerEventData& eventData) override;

  bool IsBlock() const { return isBlock_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  kiln::Ref<kiln::ScrollRect> scrollRect_;
  kiln::Ref<kiln::ScrollRect> scrollRectParent_;
  bool isBlock_ = false;
};

}  // namespace Corvane::Views::MainScreen
