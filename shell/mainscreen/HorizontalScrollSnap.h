#pragma once
// A horizontal pager over a scroll view: the pages are the children of the scroll
// view's content, one viewport wide each, and the view comes to rest on one of them.
//
// A change raises three events, in this order: change start once when a move begins
// (the current page is still the old one), page changed when the current page has
// been set to the new one, and change end when the move has settled (or at once when
// the change is ended by hand). A swipe raises change start when its drag begins and
// picks its page when it is released: the nearest page, or the next one in the
// swipe's direction when the release lies `swipeThreshold` screen units or more from
// the drag's start and the nearest page is still the old one. GoToScreen raises change
// start (unless a move is already running), sets the page and raises page changed
// before it returns; the glide to the page follows frame by frame.
//
// Sits on the scroll view's object, so it hears the same drags the scroll view does.
// Does not keep the scroll view alive.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace Corvane::Views::MainScreen {

class HorizontalScrollSnap : public kiln::Component, public kiln::IBeginDragHandler, public kiln::IEndDragHandler {
 public:
  // Scene fields. The scroll view defaults to the one on the same object.
  kiln::Ref<kiln::ScrollRect> scrollRect;
  int startingPage = 0;
  // How fast the glide closes in on its page: the share of the way left that is
  // covered per second follows 1 - e^(-transitionSpeed * t).
  float transitionSpeed = 12;
  float swipeThreshold = 100;

  kiln::Event<> OnSelectionChangeStartEvent;
  kiln::Event<int> OnSelectionPageChangedEvent;
  kiln::Event<int> OnSelectionChangeEndEvent;

  int CurrentPage() const { return currentPage_; }
  int PageCount() const;
  // From change start until change end.
  bool IsMoving() const { return moving_; }

  // Moves to the page with the glide (the page is clamped to the pages there are).
  void GoToScreen(int page);
  // Ends a running change at once: the view jumps onto the current page and change
  // end is raised. Nothing happens while no change runs.
  void EndScreenChange();

  void OnBeginDrag(kiln::PointerEventData& eventData) override;
  void OnEndDrag(kiln::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  kiln::ScrollRect* Scroll() const;
  int ClampPage(int page) const;
  float PagePosition(int page) const;
  // The page the view shows most of now.
  int NearestPage() const;
  void BeginChange();
  void SetPage(int page);
  void FinishChange();

  int currentPage_ = 0;
  bool moving_ = false;
  bool gliding_ = false;
  bool dragging_ = false;
  int dragStartPage_ = 0;
  float dragStartX_ = 0;
};

}  // namespace Corvane::Views::MainScreen
