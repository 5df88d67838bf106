/*
 * Sizes the rect along one axis to the minimum or preferred size of its layout. Enabling only
 * tracks the fitter and marks the layout for rebuild; the resizing happens in Fit, one axis per
 * call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void ContentSizeFitter::OnEnable() {
  LayoutRebuilder::Track(this);
  SetDirty();
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::Untrack(this); }

void ContentSizeFitter::Fit(int axis) {
  // Axis 0 is horizontal and any other value is vertical.
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  RectTransform* rt = GetRectTransform(GetGameObject());
  if (mode == FitMode::Unconstrained || !rt) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace kiln
