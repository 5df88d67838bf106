#pragma once
// Base of the layout groups: places the active children of its rect (those not
// marked `ignoreLayout`), within the padding, aligned by `childAlignment`. The
// rebuild runs at the end of a frame in which the group was enabled, marked dirty,
// changed size or changed its set of active children; LayoutRebuilder rebuilds at
// once. A child's content changing its preferred size needs SetDirty on the group.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/LayoutElement.h"

namespace kiln {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Asks for a rebuild at the end of the frame.
  void SetDirty();

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  RectTransform* GetRectTransform() const;
  const std::vector<RectTransform*>& RectChildren() const { return children_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void CollectChildren();
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
  float RectSize(int axis) const;
  // Anchors the child to the top-left and places it along one axis; a negative size
  // keeps the child's current size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

  std::vector<RectTransform*> children_;

 private:
  float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace kiln
