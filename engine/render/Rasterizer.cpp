/*
 * Paints shapes and textures straight into target_, pixel by pixel. A shape first gets a box of
 * candidate pixels cut to the target's clip, then the signed distance from each pixel's centre to
 * its edge becomes a coverage that Blend applies with the colour. Nothing is collected between
 * calls, so later shapes land on earlier ones. Texture drawing skips the distance step and looks
 * up one source pixel for each target pixel.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/BoundingRect.h"

#include <algorithm>
#include <cmath>

namespace kiln {
namespace {

constexpr float kPi = 3.14159265358979f;

// The pixels of `r` (grown by a pixel for the soft edge) that the clip lets through.
PixelRect Cover(const PixelBuffer& target, const Rect& r) {
  // A span from 10.6 to 15.4 starts at 9 and is 5 + 3 = 8 wide, covering pixels 9 to 16; the extra
  // width makes up for rounding the start down.
  PixelRect p{static_cast<int>(std::floor(r.x)) - 1, static_cast<int>(std::floor(r.y)) - 1,
              static_cast<int>(std::ceil(r.width)) + 3, static_cast<int>(std::ceil(r.height)) + 3};
  return p.Intersect(target.Clip());
}

// Signed distance from p to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float hw, float hh, float radius) {
  float qx = std::fabs(px) - hw + radius, qy = std::fabs(py) - hh + radius;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Falls from 1 to 0 across the pixel-wide band centred on the edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float EllipseDistance(float px, float py, float hw, float hh) {
  if (hw <= 0 || hh <= 0) return 1;
  float k = std::sqrt((px * px) / (hw * hw) + (py * py) / (hh * hh));
  return (k - 1) * std::min(hw, hh);
}

// Projects p onto the segment and leaves the position of the nearest point, 0 to 1, in along. From
// (0, 0) to (10, 0), the point (4, 3) gives along 0.4 and distance 3. A segment of no length
// counts as the point a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float& along) {
  Vector2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  along = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
  Vector2 c{a.x + ab.x * along, a.y + ab.y * along};
  return Vector2::Distance(p, c);
}

Color Mix(Color a, Color b, float t) {
  return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

}  // namespace

void Rasterizer::FillRoundedRect(const Rect& r, float radius, Color color) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  float hw = r.width / 2, hh = r.height / 2;
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  float cx = r.x + hw, cy = r.y + hh;
  PixelRect p = Cover(target_, r);
  for (int y = p.y; y < p.yMax(); ++y) {
    // The stretch of this row that lies wholly inside, away from the edges and the
    // rounded corners, is filled at once; the rest gets its edge coverage.
    float dy = std::fabs(y + 0.5f - cy);
    // Half the width of the solid stretch. For half sides 20 and 10 with radius 4, rows up to 5
    // from the middle get 19, rows up to 9 get 15, and the outermost get -1, meaning none.
    float inner = dy <= hh - radius - 1 ? hw - 1 : dy <= hh - 1 ? hw - radius - 1 : -1;
    // An empty stretch sits at the right end, so the loop below visits the whole row.
    int x0 = p.xMax(), x1 = p.xMax();
    if (inner > 0) {
      x0 = std::max(p.x, static_cast<int>(std::ceil(cx - inner - 0.5f)));
      x1 = std::min(p.xMax(), static_cast<int>(std::floor(cx + inner - 0.5f)) + 1);
      if (x1 > x0) target_.BlendSpan(y, x0, x1, color);
      else x0 = x1 = p.xMax();
    }
    for (int x = p.x; x < p.xMax(); ++x) {
      // These pixels are already painted; blending them again would make a translucent colour too
      // strong.
      if (x >= x0 && x < x1) continue;
      float d = RoundedBoxDistance(x + 0.5f - cx, y + 0.5f - cy, hw, hh, radius);
      if (d < 0.5f) target_.Blend(x, y, color, Coverage(d));
    }
  }
}

void Rasterizer::FillEllipse(const Rect& b, Color color) { FillPie(b, 0, 360, color); }

void Rasterizer::FillPie(const Rect& b, float startDegrees, float sweepDegrees, Color color) {
  if (b.width <= 0 || b.height <= 0 || color.a <= 0 || sweepDegrees <= 0) return;
  float hw = b.width / 2, hh = b.height / 2, cx = b.x + hw, cy = b.y + hh;
  bool whole = sweepDegrees >= 360;
  PixelRect p = Cover(target_, b);
  for (int y = p.y; y < p.yMax(); ++y)
    for (int x = p.x; x < p.xMax(); ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float d = EllipseDistance(dx, dy, hw, hh);
      // From half a pixel outside the edge the coverage is zero, so the angle need not be worked
      // out.
      if (d >= 0.5f) continue;
      if (!whole) {
        // Degrees clockwise from up, on screen (y down).
        float angle = std::atan2(dx, -dy) * 180.0f / kPi;
        // fmod keeps the sign of its argument, so 720 is added to make it positive for the usual
        // starts. With start 270 and angle -45, 405 wraps to 45 degrees into the slice.
        float rel = std::fmod(angle - startDegrees + 720.0f, 360.0f);
        if (rel > sweepDegrees) continue;
      }
      target_.Blend(x, y, color, Coverage(d));
    }
}

void Rasterizer::FillConvex(const std::vector<Vector2>& pts, Color color) {
  if (pts.size() < 3 || color.a <= 0) return;
  // Orientation, so that "inside" is the same side of every edge.
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vector2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  float sign = area >= 0 ? 1.0f : -1.0f;
  PixelRect p = Cover(target_, BoundingRect(pts));
  for (int y = p.y; y < p.yMax(); ++y)
    for (int x = p.x; x < p.xMax(); ++x) {
      Vector2 c{x + 0.5f, y + 0.5f};
      // Becomes the smallest distance to any edge's line, positive only when the pixel lies inside
      // all of them; this is why the outline must be convex.
      float inside = 1e9f;
      for (size_t i = 0; i < pts.size(); ++i) {
        const Vector2 &a = pts[i], &b = pts[(i + 1) % pts.size()];
        Vector2 e = b - a;
        float len = e.Magnitude();
        // Repeated points make an edge without direction, which would divide by zero.
        if (len <= 0) continue;
        // The cross product over the edge's length is the distance from its line, and sign makes
        // it positive inside for either point order.
        float s = sign * ((e.x * (c.y - a.y) - e.y * (c.x - a.x)) / len);
        inside = std::min(inside, s);
      }
      if (inside > -0.5f) target_.Blend(x, y, color, std::clamp(inside + 0.5f, 0.0f, 1.0f));
    }
}

void Rasterizer::StrokePolyline(const std::vector<Vector2>& pts, float width, Color start, Color end) {
  if (pts.empty() || width <= 0) return;
  float half = width / 2;
  std::vector<float> lengths{0};
  for (size_t i = 1; i < pts.size(); ++i) lengths.push_back(lengths.back() + Vector2::Distance(pts[i - 1], pts[i]));
  float total = lengths.back();
  Rect box = BoundingRect(pts);
  // The box grows by half the width on every side, since the stroke reaches that far beyond its
  // points.
  PixelRect p = Cover(target_, Rect{box.x - half, box.y - half, box.width + width, box.height + width});
  for (int y = p.y; y < p.yMax(); ++y)
    for (int x = p.x; x < p.xMax(); ++x) {
      Vector2 c{x + 0.5f, y + 0.5f};
      float best = 1e9f, bestAt = 0;
      // The second condition lets a single point through once, drawn as a disc. Keeping only the
      // nearest segment means each pixel is blended once, so translucent joints do not build up.
      for (size_t i = 0; i + 1 < pts.size() || i == 0; ++i) {
        float along = 0;
        float d = pts.size() == 1 ? Vector2::Distance(c, pts[0]) : SegmentDistance(c, pts[i], pts[i + 1], along);
        if (d < best) {
          best = d;
          // Distance along the whole line at the nearest place, which picks the colour between
          // start and end.
          bestAt = pts.size() == 1 ? 0 : lengths[i] + along * (lengths[i + 1] - lengths[i]);
        }
        if (pts.size() == 1) break;
      }
      // For width 6, a pixel 2.8 from the line is 0.2 inside the edge and gets coverage 0.7.
      float cov = Coverage(best - half);
      if (cov > 0) target_.Blend(x, y, Mix(start, end, total > 0 ? bestAt / total : 0), cov);
    }
}

void Rasterizer::DrawTexture(const PixelBuffer& tex, const Rect& dest, Color tint) {
  if (tex.Width() <= 0 || tex.Height() <= 0 || dest.width <= 0 || dest.height <= 0 || tint.a <= 0) return;
  PixelRect p = PixelRect{static_cast<int>(std::floor(dest.x)), static_cast<int>(std::floor(dest.y)),
                          static_cast<int>(std::ceil(dest.width)) + 1, static_cast<int>(std::ceil(dest.height)) + 1}
                    .Intersect(target_.Clip());
  for (int y = p.y; y < p.yMax(); ++y) {
    float v = (y + 0.5f - dest.y) / dest.height;
    // Including the near edge but not the far one keeps textures placed side by side from sharing
    // a pixel.
    if (v < 0 || v >= 1) continue;
    // Takes the nearest source row: a texture 4 high drawn 8 high from y = 0 gives row 5 the value
    // 5.5 / 8 * 4 = 2.75, so source row 2. The minimum guards against rounding up to the height.
    int ty = std::min(tex.Height() - 1, static_cast<int>(v * tex.Height()));
    for (int x = p.x; x < p.xMax(); ++x) {
      float u = (x + 0.5f - dest.x) / dest.width;
      if (u < 0 || u >= 1) continue;
      int tx = std::min(tex.Width() - 1, static_cast<int>(u * tex.Width()));
      Color s = tex.At(tx, ty);
      target_.Blend(x, y, {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a});
    }
  }
}

}  // namespace kiln
