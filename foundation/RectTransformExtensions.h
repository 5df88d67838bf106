#pragma once
// World-space extents and anchor presets of UI rects.
#include <map>
#include <utility>

#include "engine/Math.h"
#include "foundation/AnchorPresetType.h"
#include "foundation/MinMaxValues.h"

namespace kiln {
class RectTransform;
}

namespace Corvane::Utils {

class RectTransformExtensions {
 public:
  // Each preset's point in the parent's unit square, origin bottom left.
  static const std::map<AnchorPresetType, kiln::Vector2>& PresetsVectorMap();

  // The smallest and largest x (isX) or y of the rect's four world corners.
  static MinMaxValues MinMaxWordCorners(const kiln::RectTransform& rect, bool isX);
  static MinMaxValues MinMaxWordCornersX(const kiln::RectTransform& rect) { return MinMaxWordCorners(rect, true); }
  static MinMaxValues MinMaxWordCornersY(const kiln::RectTransform& rect) { return MinMaxWordCorners(rect, false); }
  static std::pair<MinMaxValues, MinMaxValues> MinMaxWordCornersXY(const kiln::RectTransform& rect) {
    return {MinMaxWordCornersX(rect), MinMaxWordCornersY(rect)};
  }
  // Both anchors and the pivot to the preset's point.
  static void SetAnchorPreset(kiln::RectTransform& rect, AnchorPresetType preset);
};

}  // namespace Corvane::Utils
