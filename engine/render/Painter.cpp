/*
 * Turns shapes into coloured triangles and collects them in vertices_ and indices_ until Flush
 * hands the batch to SDL. Rounded rectangles, ellipses, polygons and line segments become outlines
 * for FillOutline, which adds the solid inside and the fading fringe; a partial pie builds its own
 * fan. Indices count from the start of the current batch, so a shape makes room before adding its
 * first vertex. The scratch vectors are shared and overwritten from shape to shape. Square
 * rectangles on whole pixels bypass the batch, and ShapeMask computes its picture per pixel
 * without using the batch at all.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace kiln {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kFringe = 0.5f;  // half the smoothed band, each side of the edge
// Vertices collected before they go out at once; well inside SDL's index range.
constexpr size_t kBatchVertices = 16384;

// Enough segments that a curve of this radius (pixels) shows no corners.
int ArcSegments(float radius, float sweepDegrees) {
  // The count grows with the square root of the radius, which holds the gap between chord and
  // curve near 0.08 pixel until the limits of 12 and 192 apply. Radius 16 gives 32 segments for a
  // full turn.
  int full = std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radius, 0.0f)) * 8.0f)), 12, 192);
  // A quarter of those 32 is 8. At least 2 remain for the thinnest slice.
  return std::max(2, static_cast<int>(std::ceil(full * sweepDegrees / 360.0f)));
}

Color Mix(Color a, Color b, float t) {
  return {math::Lerp(a.r, b.r, t), math::Lerp(a.g, b.g, t), math::Lerp(a.b, b.b, t), math::Lerp(a.a, b.a, t)};
}

// Only alpha goes to zero; keeping the colour stops the fringe from shifting towards black as it
// fades.
Color Transparent(Color c) {
  c.a = 0;
  return c;
}

SDL_Color ToSdl(Color c) {
  // Adding a half rounds to the nearest byte: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Points of an ellipse arc, clockwise on screen from `startDegrees` (0 = up).
void Arc(std::vector<Vector2>& out, Vector2 centre, float rx, float ry, float startDegrees, float sweepDegrees,
         int segments) {
  // Both ends are included, so this adds segments + 1 points.
  for (int i = 0; i <= segments; ++i) {
    float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180.0f;
    out.push_back({centre.x + rx * std::sin(a), centre.y - ry * std::cos(a)});
  }
}

// Signed distance from p to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(float px, float py, float hw, float hh, float radius) {
  // q is the offset from the centre of the corner's circle. For half sides of 10 and radius 4, the
  // point (10, 0) gives q = (4, -6), and 4 + 0 - 4 = 0 puts it on the edge.
  float qx = std::fabs(px) - hw + radius, qy = std::fabs(py) - hh + radius;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// k is 1 on the edge and grows in proportion along a ray from the centre. Scaled by the shorter
// half axis it is the exact distance for a circle and an estimate for other ellipses. An empty
// ellipse answers 1, which yields no coverage.
float EllipseDistance(float px, float py, float hw, float hh) {
  if (hw <= 0 || hh <= 0) return 1;
  float k = std::sqrt((px * px) / (hw * hw) + (py * py) / (hh * hh));
  return (k - 1) * std::min(hw, hh);
}

}  // namespace

SDL_Surface* Painter::ShapeMask(bool ellipse, int width, int height, float radius, Color color) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  float hw = static_cast<float>(width) / 2, hh = static_cast<float>(height) / 2;
  radius = std::clamp(radius, 0.0f, std::min(hw, hh));
  SDL_Color c = ToSdl(color);
  const Uint32 rgb = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may exceed the width times four, so the row is found before the
    // cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // Distances are measured from the pixel's centre, hence the half.
    float py = static_cast<float>(y) + 0.5f - hh;
    for (int x = 0; x < width; ++x) {
      float px = static_cast<float>(x) + 0.5f - hw;
      float d = ellipse ? EllipseDistance(px, py, hw, hh) : RoundedBoxDistance(px, py, hw, hh, radius);
      // Full half a pixel inside the edge, 0.5 on it, nothing half a pixel outside.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      // The colour is written even where alpha is zero, so filtering a scaled texture brings in no
      // dark rim.
      row[x] = (static_cast<Uint32>(coverage * static_cast<float>(c.a) + 0.5f) << 24) | rgb;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

// The returned index holds only until the next Flush, which empties the list.
int Painter::Add(Vector2 p, Color c) {
  vertices_.push_back({p.x, p.y, c});
  return static_cast<int>(vertices_.size()) - 1;
}

void Painter::Triangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void Painter::Flush() {
  if (indices_.empty()) return;
  std::vector<SDL_Vertex> out(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i)
    out[i] = {{vertices_[i].x, vertices_[i].y}, ToSdl(vertices_[i].color), {0, 0}};
  SDL_RenderGeometry(renderer_, nullptr, out.data(), static_cast<int>(out.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  // Both lists are emptied together, because the indices refer to positions in the vertices just
  // sent.
  vertices_.clear();
  indices_.clear();
}

void Painter::FillOutline(const std::vector<Vector2>& pts, const std::vector<Color>& colors) {
  size_t n = pts.size();
  if (n < 3) return;
  // Each point makes two vertices. Flushing has to come before the first of them: halfway through,
  // it would leave later triangles pointing at vertices already gone.
  if (vertices_.size() + n * 2 > kBatchVertices) Flush();
  // Orientation, so that every normal points outwards.
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vector2 &a = pts[i], &b = pts[(i + 1) % n];
    // Sums to twice the signed area, which is positive for points running clockwise on screen, as
    // y points down.
    area += a.x * b.y - b.x * a.y;
  }
  float sign = area >= 0 ? 1.0f : -1.0f;
  int first = static_cast<int>(vertices_.size());
  for (size_t i = 0; i < n; ++i) {
    const Vector2& prev = pts[(i + n - 1) % n];
    const Vector2& p = pts[i];
    const Vector2& next = pts[(i + 1) % n];
    auto normal = [&](Vector2 a, Vector2 b) {
      float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      // Repeated points give no direction, and dividing by their length would fail.
      if (len <= 1e-6f) return Vector2{0, 0};
      return Vector2{sign * dy / len, -sign * dx / len};
    };
    Vector2 n0 = normal(prev, p), n1 = normal(p, next);
    Vector2 m{n0.x + n1.x, n0.y + n1.y};
    float len = std::sqrt(m.x * m.x + m.y * m.y);
    // The two normals cancel where the outline turns straight back; the next edge's normal then
    // serves alone.
    if (len <= 1e-6f) m = n1;
    else {
      m = {m.x / len, m.y / len};
      // Keep the band one pixel wide at a corner (bounded for sharp ones).
      float cosHalf = m.x * n1.x + m.y * n1.y;
      // At a square corner cosHalf is 0.707, so the offset grows by 1.414 and both edges still
      // move by a full half pixel. The bound of 0.35 limits the growth to about 2.86 times.
      float scale = 1.0f / std::max(cosHalf, 0.35f);
      m = {m.x * scale, m.y * scale};
    }
    Add({p.x - m.x * kFringe, p.y - m.y * kFringe}, colors[i]);
    Add({p.x + m.x * kFringe, p.y + m.y * kFringe}, Transparent(colors[i]));
  }
  // Inner points lie at even offsets from first and their transparent partners at odd ones. The
  // fan uses the inner ones only.
  for (size_t i = 1; i + 1 < n; ++i)
    Triangle(first, first + static_cast<int>(i) * 2, first + static_cast<int>(i + 1) * 2);
  // Two triangles per edge form the band between inner and outer points; the modulo closes it from
  // the last point to the first.
  for (size_t i = 0; i < n; ++i) {
    int in0 = first + static_cast<int>(i) * 2, out0 = in0 + 1;
    int in1 = first + static_cast<int>((i + 1) % n) * 2, out1 = in1 + 1;
    Triangle(in0, out0, out1);
    Triangle(in0, out1, in1);
  }
}

void Painter::FillRoundedRect(const Rect& r, float radius, Color color) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.02f; };
  // This fill goes straight to the renderer, so the pending triangles must be flushed first to
  // stay underneath it.
  if (radius < 0.5f && whole(r.x) && whole(r.y) && whole(r.xMax()) && whole(r.yMax())) {
    // On whole pixels there is no edge to smooth: the renderer's own rectangle fill
    // (much the fastest on the software back end).
    Flush();
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // Both edges are rounded and then subtracted, so rectangles sharing an edge meet without a gap
    // or overlap.
    SDL_Rect rect{static_cast<int>(std::round(r.x)), static_cast<int>(std::round(r.y)),
                  static_cast<int>(std::round(r.xMax())) - static_cast<int>(std::round(r.x)),
                  static_cast<int>(std::round(r.yMax())) - static_cast<int>(std::round(r.y))};
    SDL_RenderFillRect(renderer_, &rect);
    // SDL applies this mode to untextured geometry as well; left at NONE, later fringes would
    // overwrite instead of fade.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  scratch_.clear();
  if (radius < 0.5f) {
    scratch_ = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  } else {
    int segments = ArcSegments(radius, 90);
    // Starting at 270 degrees, the left end of the top left corner, the four quarter turns follow
    // one another clockwise; the straight sides arise between them.
    Arc(scratch_, {r.x + radius, r.y + radius}, radius, radius, 270, 90, segments);
    Arc(scratch_, {r.xMax() - radius, r.y + radius}, radius, radius, 0, 90, segments);
    Arc(scratch_, {r.xMax() - radius, r.yMax() - radius}, radius, radius, 90, 90, segments);
    Arc(scratch_, {r.x + radius, r.yMax() - radius}, radius, radius, 180, 90, segments);
  }
  scratchColors_.assign(scratch_.size(), color);
  FillOutline(scratch_, scratchColors_);
}

void Painter::FillEllipse(const Rect& b, Color color) {
  if (b.width <= 0 || b.height <= 0 || color.a <= 0) return;
  scratch_.clear();
  // The longer half axis sets the count, so the flatter sides get enough segments too.
  int segments = ArcSegments(std::max(b.width, b.height) / 2, 360);
  Arc(scratch_, {b.x + b.width / 2, b.y + b.height / 2}, b.width / 2, b.height / 2, 0, 360, segments);
  scratch_.pop_back();  // the last point is the first again
  scratchColors_.assign(scratch_.size(), color);
  FillOutline(scratch_, scratchColors_);
}

void Painter::FillPie(const Rect& b, float startDegrees, float sweepDegrees, Color color) {
  if (b.width <= 0 || b.height <= 0 || color.a <= 0 || sweepDegrees <= 0) return;
  if (sweepDegrees >= 360) {
    FillEllipse(b, color);
    return;
  }
  // A fan from the centre (a slice over half round is not convex, but every part of
  // it is seen from the centre); only the arc is smoothed, the straight edges are
  // cut where the progress stands.
  Vector2 centre{b.x + b.width / 2, b.y + b.height / 2};
  float rx = b.width / 2, ry = b.height / 2;
  int segments = ArcSegments(std::max(rx, ry), sweepDegrees);
  // The centre and two vertices for each of segments + 1 arc points need segments * 2 + 3 places.
  if (vertices_.size() + static_cast<size_t>(segments) * 2 + 4 > kBatchVertices) Flush();
  int middle = Add(centre, color);
  int first = static_cast<int>(vertices_.size());
  for (int i = 0; i <= segments; ++i) {
    float a = (startDegrees + sweepDegrees * static_cast<float>(i) / static_cast<float>(segments)) * kPi / 180.0f;
    float s = std::sin(a), c = std::cos(a);
    // The pair straddles the true edge along the ray from the centre, half a pixel to each side.
    Add({centre.x + (rx - kFringe) * s, centre.y - (ry - kFringe) * c}, color);
    Add({centre.x + (rx + kFringe) * s, centre.y - (ry + kFringe) * c}, Transparent(color));
  }
  for (int i = 0; i < segments; ++i) {
    int in0 = first + i * 2, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
    // One wedge of the fan, followed by the two triangles of the band outside it.
    Triangle(middle, in0, in1);
    Triangle(in0, out0, out1);
    Triangle(in0, out1, in1);
  }
}

void Painter::FillConvex(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3 || color.a <= 0) return;
  scratchColors_.assign(points.size(), color);
  FillOutline(points, scratchColors_);
}

void Painter::StrokePolyline(const std::vector<Vector2>& pts, float width, Color start, Color end) {
  if (pts.empty() || width <= 0 || (start.a <= 0 && end.a <= 0)) return;
  float half = width / 2;
  // lengths[i] is the distance travelled up to point i. With points at 0, 30 and 40 the middle one
  // takes its colour at 0.75 of the blend; a line of no length keeps the start colour.
  std::vector<float> lengths{0};
  for (size_t i = 1; i < pts.size(); ++i) lengths.push_back(lengths.back() + Vector2::Distance(pts[i - 1], pts[i]));
  float total = lengths.back();
  auto colorAt = [&](size_t i) { return Mix(start, end, total > 0 ? lengths[i] / total : 0); };
  std::vector<Vector2> quad(4);
  std::vector<Color> colors(4);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Vector2 a = pts[i], b = pts[i + 1];
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // A repeated point has no direction to widen across; the discs below still cover it.
    if (len <= 1e-6f) continue;
    // Perpendicular to the segment and half the width long, so adding and subtracting it gives the
    // four corners.
    Vector2 n{-dy / len * half, dx / len * half};
    quad = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
    Color ca = colorAt(i), cb = colorAt(i + 1);
    colors = {ca, cb, cb, ca};
    FillOutline(quad, colors);
  }
  // Round joints and ends.
  for (size_t i = 0; i < pts.size(); ++i) FillEllipse({pts[i].x - half, pts[i].y - half, width, width}, colorAt(i));
}

}  // namespace kiln
