/*
 * Lays children out along a main axis and aligns them on the other. For each axis CalcAlongAxis
 * combines what the children ask for and stores the totals. SetChildrenAlongAxis reads those
 * totals against the rect's actual size to share out the space along the main axis, so an axis
 * must be calculated before it is set. Both take child sizes from GetChildSizes with the same
 * flags.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace kiln {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool control, bool forceExpand,
                                                    float& min, float& pref, float& flex) const {
  // An uncontrolled child asks for exactly the size it has.
  if (!control) {
    min = axis == 0 ? child.Size().x : child.Size().y;
    pref = min;
    flex = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = pad, totalPref = pad, totalFlex = 0;
  // True on the cross axis: the width of a column or the height of a row.
  bool alongOther = isVertical ^ (axis == 1);
  for (RectTransform* child : children_) {
    float min, pref, flex;
    GetChildSizes(*child, axis, control, expand, min, pref, flex);
    if (alongOther) {
      // Across the line the largest child decides; along it the sizes add up.
      totalMin = std::max(min + pad, totalMin);
      totalPref = std::max(pref + pad, totalPref);
      totalFlex = std::max(flex, totalFlex);
    } else {
      totalMin += min + spacing;
      totalPref += pref + spacing;
      totalFlex += flex;
    }
  }
  if (!alongOther && !children_.empty()) {
    // The loop added a spacing after the last child too.
    totalMin -= spacing;
    totalPref -= spacing;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPref), totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = RectSize(axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOther = isVertical ^ (axis == 1);
  float pad = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
  if (alongOther) {
    float inner = size - pad;
    for (RectTransform* child : children_) {
      float min, pref, flex;
      GetChildSizes(*child, axis, control, expand, min, pref, flex);
      // With size 200, padding 20, minimum 50 and preferred 100, a child gets 100, or 180 if it is
      // flexible. A minimum above the inner space wins, so the child overflows.
      float required = std::clamp(inner, min, flex > 0 ? std::max(min, size) : std::max(min, pref));
      float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->Size().x : child->Size().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  float surplus = size - TotalPreferred(axis);
  if (surplus > 0) {
    // With room to spare and no child to take it, the children move as one block by the alignment.
    // The padding comes off because the stored total includes it.
    if (TotalFlexible(axis) == 0) pos = GetStartOffset(axis, TotalPreferred(axis) - pad);
    else if (TotalFlexible(axis) > 0) flexMultiplier = surplus / TotalFlexible(axis);
  }
  float lerp = 0;
  // Between the two totals, children give way by the same fraction: size 150 between 100 and 200
  // gives 0.5. The check avoids a division by zero.
  if (TotalMin(axis) != TotalPreferred(axis))
    lerp = math::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (RectTransform* child : children_) {
    float min, pref, flex;
    GetChildSizes(*child, axis, control, expand, min, pref, flex);
    // The flexible part adds only when there is a surplus: 100 spare over a total flexible of 2
    // gives a child with flexible 1 an extra 50.
    float childSize = math::Lerp(min, pref, lerp) + flex * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->Size().x : child->Size().y;
      // An 80 wide child in a slot of 100 at alignment 0.5 is shifted by 10.
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + spacing;
  }
}

}  // namespace kiln
