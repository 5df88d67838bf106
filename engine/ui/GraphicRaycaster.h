#pragma once
// Pointer hits on the graphics of one canvas (the canvas on this object; graphics of
// a nested canvas belong to that canvas's own raycaster). A graphic is hit when it
// is active and enabled, a raycast target, not under a canvas group that blocks
// raycasts, not clipped away by a mask above it, and its rect contains the point.
#include "engine/input/BaseRaycaster.h"

namespace kiln {

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
};

// Whether a screen point lies in the rect (screen-space canvases: world = screen).
class RectTransform;
struct RectTransformUtility {
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  // The point in the rect's local space (origin at its pivot). False when the rect
  // is edge-on to the screen and no point maps.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 Vector3& worldPoint);
};

}  // namespace kiln
