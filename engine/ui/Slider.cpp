/*
 * Keeps a slider's value inside its range and mirrors it in the fill and handle anchors. Pointer
 * input turns a screen position into a 0..1 share of the rect, which becomes a value through
 * SetNormalizedValue. Code and input both end in Set, the one place that stores the value,
 * refreshes the visuals and raises OnValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

float Slider::Clamped(float v) const {
  // Sorting the bounds lets the minimum exceed the maximum; std::clamp needs lo <= hi.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::nearbyint(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // The visuals still need a refresh: with value 5 in 0..10, raising the maximum to 20 moves the
  // share from 0.5 to 0.25 without an event.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) OnValueChanged.Raise(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float t) { SetValue(math::Lerp(min_, max_, math::Clamp01(t))); }

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  auto along = [&](Vector2 v, float value) {
    (vertical ? v.y : v.x) = value;
    return v;
  };
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 aMin = fill->AnchorMin(), aMax = fill->AnchorMax();
    // At t = 0.25 a reversed fill spans 0.75..1, a forward one 0..0.25.
    if (reverse) fill->SetAnchorMin(along(aMin, 1 - t)), fill->SetAnchorMax(along(aMax, 1));
    else fill->SetAnchorMin(along(aMin, 0)), fill->SetAnchorMax(along(aMax, t));
  }
  if (RectTransform* handle = handleRect.Get()) {
    float at = reverse ? 1 - t : t;
    handle->SetAnchorMin(along(handle->AnchorMin(), at));
    handle->SetAnchorMax(along(handle->AnchorMax(), at));
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
  Rect r = rt->GetRect();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float size = vertical ? r.height : r.width;
  if (size <= 0) return;
  // With r.x = -50 and width 100, local.x = 30 gives 0.8, or 0.2 right to left.
  float t = math::Clamp01(vertical ? (local.y - r.y) / size : (local.x - r.x) / size);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

}  // namespace kiln
