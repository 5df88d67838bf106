/*
 * Moves the pager with three flags: dragging_ lasts from drag start to release, gliding_ while
 * Update eases the view, and moving_ over the whole change. A swipe and GoToScreen both begin the
 * change, settle the page and start the glide, and Update carries it to FinishChange. The current
 * page is set before the glide, so it names the target and not what is on screen.
 */
#include "shell/mainscreen/HorizontalScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/input/PointerEventData.h"

namespace Corvane::Views::MainScreen {
namespace {
// Closer than this (in normalized position) the glide has arrived.
constexpr float kSettled = 0.0005f;
}  // namespace

kiln::ScrollRect* HorizontalScrollSnap::Scroll() const { return scrollRect.Get(); }

int HorizontalScrollSnap::PageCount() const {
  kiln::ScrollRect* scroll = Scroll();
  if (!scroll || !scroll->content.Get()) return 0;
  return scroll->content->ChildCount();
}

// Without pages the upper bound is held at 0, since std::clamp needs a range that is not reversed.
int HorizontalScrollSnap::ClampPage(int page) const { return std::clamp(page, 0, std::max(0, PageCount() - 1)); }

float HorizontalScrollSnap::PagePosition(int page) const {
  int count = PageCount();
  // Positions run from 0 to 1 over the gaps between pages: of five pages, page 3 lies at 3 / 4 =
  // 0.75. A single page has no gap and would divide by zero.
  return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
}

int HorizontalScrollSnap::NearestPage() const {
  kiln::ScrollRect* scroll = Scroll();
  int count = PageCount();
  if (!scroll || count <= 1) return 0;
  // With five pages a position of 0.6 gives 2.4 and so page 2.
  float position = scroll->HorizontalNormalizedPosition() * static_cast<float>(count - 1);
  return ClampPage(static_cast<int>(std::lround(position)));
}

void HorizontalScrollSnap::Awake() {
  if (!scrollRect.Get()) scrollRect = GetComponent<kiln::ScrollRect>();
}

void HorizontalScrollSnap::Start() {
  // Set without events, so listeners are not told of the starting page.
  currentPage_ = ClampPage(startingPage);
  if (kiln::ScrollRect* scroll = Scroll()) scroll->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
}

void HorizontalScrollSnap::BeginChange() {
  // A move that takes over from a running one belongs to the same change, so one start is matched
  // by one end.
  if (moving_) return;
  moving_ = true;
  OnSelectionChangeStartEvent.Raise();
}

void HorizontalScrollSnap::SetPage(int page) {
  currentPage_ = page;
  OnSelectionPageChangedEvent.Raise(currentPage_);
}

void HorizontalScrollSnap::FinishChange() {
  gliding_ = false;
  if (!moving_) return;
  // Cleared before the event, so a listener that calls GoToScreen from it begins a new change with
  // its own start.
  moving_ = false;
  OnSelectionChangeEndEvent.Raise(currentPage_);
}

void HorizontalScrollSnap::GoToScreen(int page) {
  BeginChange();
  SetPage(ClampPage(page));
  // Stops the scroll view's own movement, which would otherwise work against the glide.
  if (kiln::ScrollRect* scroll = Scroll()) scroll->StopMovement();
  gliding_ = true;
}

void HorizontalScrollSnap::EndScreenChange() {
  if (!moving_) return;
  if (kiln::ScrollRect* scroll = Scroll()) scroll->SetHorizontalNormalizedPosition(PagePosition(currentPage_));
  FinishChange();
}

void HorizontalScrollSnap::OnBeginDrag(kiln::PointerEventData& eventData) {
  kiln::ScrollRect* scroll = Scroll();
  if (!IsActiveAndEnabled() || !scroll || !scroll->IsActiveAndEnabled()) return;
  dragging_ = true;
  // Update must not pull the view while the finger moves it; moving_ stays set, as the change goes
  // on.
  gliding_ = false;
  dragStartPage_ = currentPage_;
  dragStartX_ = eventData.position.x;
  BeginChange();
}

void HorizontalScrollSnap::OnEndDrag(kiln::PointerEventData& eventData) {
  if (!dragging_) return;
  dragging_ = false;
  // Of five pages with page 2 current, a drag of -120 that leaves page 2 nearest still goes to
  // page 3, as 120 reaches the default threshold of 100; a drag of -60 glides back.
  int page = NearestPage();
  float dx = eventData.position.x - dragStartX_;
  // Dragging to the left brings in the page on the right.
  if (page == dragStartPage_ && std::fabs(dx) >= swipeThreshold) page = ClampPage(dragStartPage_ + (dx < 0 ? 1 : -1));
  if (kiln::ScrollRect* scroll = Scroll()) scroll->StopMovement();
  // A drag that falls back to its old page raises change start and change end, but no page change.
  if (page != currentPage_) SetPage(page);
  gliding_ = true;
}

void HorizontalScrollSnap::Update() {
  if (!gliding_) return;
  kiln::ScrollRect* scroll = Scroll();
  if (!scroll) {
    FinishChange();
    return;
  }
  float target = PagePosition(currentPage_);
  float position = scroll->HorizontalNormalizedPosition();
  // The step follows the frame time, so the pace does not depend on the frame rate: at speed 12 a
  // frame of 1/60 s covers 1 - e^-0.2, about 18% of the way left. Unscaled time keeps the pager
  // moving while game time is stopped.
  float step = 1.0f - std::exp(-transitionSpeed * kiln::Time::UnscaledDeltaTime());
  float next = position + (target - position) * step;
  // The easing only ever covers a share of the way left, so the last bit is jumped to let the
  // change end.
  if (std::fabs(target - next) < kSettled) {
    scroll->SetHorizontalNormalizedPosition(target);
    FinishChange();
    return;
  }
  scroll->SetHorizontalNormalizedPosition(next);
}

}  // namespace Corvane::Views::MainScreen
