/*
 * Gathers the children a layout applies to and turns padding and alignment into start offsets for
 * derived groups. Enabling registers the group with LayoutRebuilder and disabling removes it; in
 * between, the horizontal input step refills the child list. Axis 0 is horizontal and axis 1
 * vertical throughout, also as the index into the totals.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

RectTransform* LayoutGroup::GetRectTransform() const { return kiln::GetRectTransform(GetGameObject()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Track(this);
  SetDirty();
}

void LayoutGroup::OnDisable() { LayoutRebuilder::Untrack(this); }

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (auto& child : GetGameObject().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* rt = kiln::GetRectTransform(*child);
    if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
    children_.push_back(rt);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::RectSize(int axis) const {
  Vector2 s = GetRectTransform()->Size();
  return axis == 0 ? s.x : s.y;
}

// Relies on TextAnchor being listed row by row, three to a row: MiddleRight is 5, so x gives 5 % 3
// * 0.5 = 1 and y gives 5 / 3 * 0.5 = 0.5.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// In a rect 200 wide with 10 of padding on each side, content of 100 leaves a surplus of 80;
// centred, it starts at 10 + 40 = 50.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
  float surplus = RectSize(axis) - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  if (size < 0) size = axis == 0 ? child.Size().x : child.Size().y;
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace kiln
