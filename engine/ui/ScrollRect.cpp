/*
 * Moves a content rect behind a view in response to drags, inertia and normalized positions. Each
 * path works out a new anchored position and hands it to MoveContent, which applies it and reports
 * a changed scroll value. Limits are judged in the view's local space: Bounds measures both rects
 * there and Offset tells how far the content must move to be back within them. A drag records its
 * start, follows the pointer from it and leaves a velocity, which LateUpdate plays out once the
 * drag has ended.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/GraphicRaycaster.h"

namespace kiln {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return GetRectTransform(GetGameObject());
}

// Needs both a view and a content. Taking the extremes of all four corners gives an upright box
// even when the content is rotated against the view.
void ScrollRect::Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const {
  RectTransform* view = View();
  RectTransform* c = content.Get();
  Rect vr = view->GetRect();
  viewMin = {vr.x, vr.y};
  viewMax = {vr.xMax(), vr.yMax()};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  contentMin = {INFINITY, INFINITY};
  contentMax = {-INFINITY, -INFINITY};
  for (auto& w : corners) {
    Vector2 p = view->InverseTransformPoint(w).XY();
    contentMin = {std::min(contentMin.x, p.x), std::min(contentMin.y, p.y)};
    contentMax = {std::max(contentMax.x, p.x), std::max(contentMax.y, p.y)};
  }
}

// Returns the correction for content shifted by `delta`, without moving it. For a view from 0 to
// 100, content at 20 to 320 gives -20 and content at -250 to 50 gives 50; an axis that does not
// scroll gives 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 vMin, vMax, cMin, cMax, offset;
  Bounds(vMin, vMax, cMin, cMax);
  cMin += delta;
  cMax += delta;
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    float lo = Get(cMin, a), hi = Get(cMax, a), vlo = Get(vMin, a), vhi = Get(vMax, a);
    // Content smaller than the view sits at the view's low edge (left, bottom).
    if (hi - lo < vhi - vlo) At(offset, a) = vlo - lo;
    else if (lo > vlo) At(offset, a) = vlo - lo;
    else if (hi < vhi) At(offset, a) = vhi - hi;
  }
  return offset;
}

// 0 means the low edges meet (left or bottom), 1 the high edges. With a view from 0 to 100 and
// content from -50 to 250, 200 is hidden and the result is 50 / 200 = 0.25. Content that fits
// would divide by zero or less, so it reports only 0 or 1.
float ScrollRect::Normalized(int axis) const {
  if (!content.Get() || !View()) return 0;
  Vector2 vMin, vMax, cMin, cMax;
  Bounds(vMin, vMax, cMin, cMax);
  float hidden = (Get(cMax, axis) - Get(cMin, axis)) - (Get(vMax, axis) - Get(vMin, axis));
  if (hidden <= 0) return Get(vMin, axis) > Get(cMin, axis) ? 1.0f : 0.0f;
  return (Get(vMin, axis) - Get(cMin, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.Get();
  if (!c || !View()) return;
  Vector2 vMin, vMax, cMin, cMax;
  Bounds(vMin, vMax, cMin, cMax);
  float hidden = (Get(cMax, axis) - Get(cMin, axis)) - (Get(vMax, axis) - Get(vMin, axis));
  float wantedMin = Get(vMin, axis) - value * std::max(hidden, 0.0f);
  Vector2 ap = c->AnchoredPosition();
  At(ap, axis) += wantedMin - Get(cMin, axis);
  MoveContent(ap);
  // Stops any glide, which would otherwise carry the content away from the position just set.
  velocity_ = {};
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (anchoredPosition != c->AnchoredPosition()) c->SetAnchoredPosition(anchoredPosition);
  // Checked even if the content did not move, since a resized view or content changes the
  // normalized value too.
  Vector2 n = NormalizedPosition();
  if (n != lastReported_) {
    // Stored before the event, so a listener that scrolls again does not have the same value
    // reported twice.
    lastReported_ = n;
    OnValueChanged.Raise(n);
  }
}

// Pressing down halts a gliding content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content.Get()) return;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.position, pointerStart_);
  contentStart_ = content->AnchoredPosition();
  prevPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content.Get()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*View(), e.position, local)) return;
  // Measured from the start of the drag, not from the last event, so clamping or damping in one
  // event does not add up in the next.
  Vector2 pos = contentStart_ + (local - pointerStart_);
  if (!horizontal) pos.x = contentStart_.x;
  if (!vertical) pos.y = contentStart_.y;
  Vector2 offset = Offset(pos - content->AnchoredPosition());
  if (movementType == MovementType::Clamped) pos += offset;
  else if (movementType == MovementType::Elastic) {
    // Overshoot shrinks the further it goes, as a rubber band.
    Vector2 vMin, vMax, cMin, cMax;
    Bounds(vMin, vMax, cMin, cMax);
    for (int a = 0; a < 2; ++a) {
      float o = Get(offset, a);
      if (o == 0) continue;
      float viewSize = Get(vMax, a) - Get(vMin, a);
      float over = -o;
      // The content is first brought back to the edge by `o`, then let out by this damped amount.
      // In a view of 100, dragging 100 too far shows 1 - 1 / 1.55 of the view, about 35; the
      // result approaches the view's size but never reaches it.
      float rubber = viewSize > 0 ? (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * std::copysign(1.0f, over) : 0;
      At(pos, a) += o + rubber;
    }
  }
  MoveContent(pos);
}

// The velocity is kept, so LateUpdate can carry the movement on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content.Get();
  if (!c || !View()) return;
  // Unscaled time keeps scrolling alive while the game's time scale is zero.
  float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  Vector2 pos = c->AnchoredPosition();
  if (dragging_) {
    Vector2 v = (pos - prevPosition_) / dt;
    // Blends in a share of the latest speed, 20% at a step of 0.02, so one jerky frame does not
    // decide the glide after release.
    velocity_ = {math::Lerp(velocity_.x, v.x, std::min(1.0f, dt * 10)), math::Lerp(velocity_.y, v.y, std::min(1.0f, dt * 10))};
    prevPosition_ = pos;
    return;
  }
  Vector2 offset = Offset(Vector2::Zero());
  for (int a = 0; a < 2; ++a) {
    float o = Get(offset, a);
    if (movementType == MovementType::Elastic && o != 0) {
      // Springs back: most of the way within `elasticity` seconds.
      float k = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
      // With `elasticity` 0.1 and a step of 0.02, an offset of 40 shrinks by 8. Offsets under 0.5
      // close at once, as a fraction of the rest would never quite reach the edge.
      At(pos, a) += std::fabs(o) < 0.5f ? o : o * k;
      At(velocity_, a) = 0;
    } else if (inertia) {
      // The rate is the share of speed left after one second; raising it to `dt` makes the
      // slowdown independent of the frame rate.
      At(velocity_, a) *= std::pow(decelerationRate, dt);
      if (std::fabs(Get(velocity_, a)) < 1) At(velocity_, a) = 0;
      At(pos, a) += Get(velocity_, a) * dt;
    } else {
      At(velocity_, a) = 0;
    }
  }
  // Limits the position only after inertia has been added, so a glide cannot carry clamped content
  // past the edge.
  if (movementType == MovementType::Clamped) pos += Offset(pos - c->AnchoredPosition());
  MoveContent(pos);
}

}  // namespace kiln
