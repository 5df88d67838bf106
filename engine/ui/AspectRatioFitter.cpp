/*
 * Resizes the object's rect to a width-to-height ratio when enabled and whenever UpdateRect is
 * called. SetDirty asks the layout rebuilder for a rebuild instead of resizing at once.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

void AspectRatioFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void AspectRatioFitter::OnEnable() {
  LayoutRebuilder::Track(this);
  UpdateRect();
}

void AspectRatioFitter::OnDisable() { LayoutRebuilder::Untrack(this); }

void AspectRatioFitter::UpdateRect() {
  RectTransform* rt = GetRectTransform(GetGameObject());
  if (!rt) return;
  // The floor keeps the divisions below away from zero and negative ratios.
  float ratio = std::max(aspectRatio, 0.001f);
  Vector2 size = rt->Size();
  switch (aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / ratio);
      return;
    case AspectMode::HeightControlsWidth:
      rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * ratio);
      return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      Rect parent = rt->ParentRect();
      rt->SetAnchorMin(Vector2::Zero());
      rt->SetAnchorMax(Vector2::One());
      rt->SetAnchoredPosition(Vector2::Zero());
      Vector2 want{parent.height * ratio, parent.height};
      bool fit = aspectMode == AspectMode::FitInParent;
      // Starts from the parent's full height and switches to its full width if that breaks the
      // mode. In a 200 by 100 parent with ratio 1, fitting keeps 100 by 100, while enveloping
      // takes 200 by 200.
      if ((want.x < parent.width) != fit) want = {parent.width, parent.width / ratio};
      rt->SetSizeDelta({want.x - parent.width, want.y - parent.height});
      return;
    }
  }
}

}  // namespace kiln
