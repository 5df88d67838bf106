/*
 * Measures how far a UI rect reaches along one world axis, and pins a rect to one of nine preset
 * points. The presets live in one table that is built on first use and shared by reference.
 * Measuring only reads the rect, while pinning overwrites its anchors and pivot.
 */
#include "foundation/RectTransformExtensions.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Corvane::Utils {

const std::map<AnchorPresetType, kiln::Vector2>& RectTransformExtensions::PresetsVectorMap() {
  static const std::map<AnchorPresetType, kiln::Vector2> map{
      {AnchorPresetType::TopLeft, {0, 1}},      {AnchorPresetType::TopMiddle, {0.5f, 1}},
      {AnchorPresetType::TopRight, {1, 1}},     {AnchorPresetType::MiddleLeft, {0, 0.5f}},
      {AnchorPresetType::Middle, {0.5f, 0.5f}}, {AnchorPresetType::MiddleRight, {1, 0.5f}},
      {AnchorPresetType::BottomLeft, {0, 0}},   {AnchorPresetType::BottomMiddle, {0.5f, 0}},
      {AnchorPresetType::BottomRight, {1, 0}}};
  return map;
}

MinMaxValues RectTransformExtensions::MinMaxWordCorners(const kiln::RectTransform& rect, bool isX) {
  kiln::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  // Both bounds start from a real corner, not from 0, so a rect lying wholly on one side of the
  // origin is measured correctly. All four corners are then scanned because rotation can put the
  // extreme at a different one.
  float lo = isX ? corners[0].x : corners[0].y, hi = lo;
  for (auto& c : corners) {
    float v = isX ? c.x : c.y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

void RectTransformExtensions::SetAnchorPreset(kiln::RectTransform& rect, AnchorPresetType preset) {
  // A preset that is not in the table makes at throw std::out_of_range before the rect is changed.
  kiln::Vector2 p = PresetsVectorMap().at(preset);
  rect.SetAnchorMin(p);
  rect.SetAnchorMax(p);
  rect.SetPivot(p);
}

}  // namespace Corvane::Utils
