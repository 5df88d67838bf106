#pragma once
// Shapes drawn into a pixel buffer, in the buffer's own coordinates (pixels, origin
// top left, y down). Edges are anti-aliased by coverage, so rounded cells and the
// round wheel read smoothly at any size.
#include <vector>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"

namespace kiln {

class Rasterizer {
 public:
  explicit Rasterizer(PixelBuffer& target) : target_(target) {}

  // A rectangle with corners rounded by `radius` (0: square), clamped to half its side.
  void FillRoundedRect(const Rect& r, float radius, Color color);
  void FillEllipse(const Rect& bounds, Color color);
  // A slice of the ellipse in `bounds`: from `startDegrees` (0 = up), `sweepDegrees`
  // clockwise; radial progress fills draw with it.
  void FillPie(const Rect& bounds, float startDegrees, float sweepDegrees, Color color);
  // Any convex polygon (rotated rectangles), points in order.
  void FillConvex(const std::vector<Vector2>& points, Color color);
  // A line through the points with round joints and ends, its colour blending from
  // `start` to `end` along its length. Overlapping segments do not darken.
  void StrokePolyline(const std::vector<Vector2>& points, float width, Color start, Color end);
  // The texture stretched over `dest`, tinted (multiplied) by `tint`.
  void DrawTexture(const PixelBuffer& texture, const Rect& dest, Color tint);

 private:
  PixelBuffer& target_;
};

}  // namespace kiln
