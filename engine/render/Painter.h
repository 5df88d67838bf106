#pragma once
// Shapes as triangles for SDL's 2D renderer (SDL_RenderGeometry), in the output's
// own coordinates (pixels, origin top left, y down). Every outline gets a fringe one
// pixel wide whose alpha falls from the shape's to nothing, so edges are smoothed
// the same way on the software and the accelerated back ends. Triangles collect
// until Flush (or a texture or clip change by the caller), so a screen of flat
// shapes is a few draw calls.
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace kiln {

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A rectangle with corners rounded by `radius` (0: square), clamped to half its side.
  void FillRoundedRect(const Rect& r, float radius, Color color);
  void FillEllipse(const Rect& bounds, Color color);
  // A slice of the ellipse in `bounds`: from `startDegrees` (0 = up), `sweepDegrees`
  // clockwise; radial progress fills draw with it.
  void FillPie(const Rect& bounds, float startDegrees, float sweepDegrees, Color color);
  // Any convex polygon (rotated rectangles), points in order.
  void FillConvex(const std::vector<Vector2>& points, Color color);
  // A line through the points with round joints and ends, its colour blending from
  // `start` to `end` along its length.
  void StrokePolyline(const std::vector<Vector2>& points, float width, Color start, Color end);
  // Sends what was collected to the renderer.
  void Flush();

  // A picture of a rounded rectangle (`ellipse`: a disc) of whole pixels in `color`,
  // its alpha times each pixel's coverage, for shapes drawn as textures; the caller
  // frees it.
  static SDL_Surface* ShapeMask(bool ellipse, int width, int height, float radius, Color color);

 private:
  struct Vertex {
    float x, y;
    Color color;
  };
  // A convex outline filled from its first point, with the smoothing fringe.
  void FillOutline(const std::vector<Vector2>& outline, const std::vector<Color>& colors);
  int Add(Vector2 p, Color c);
  void Triangle(int a, int b, int c);

  SDL_Renderer* renderer_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vector2> scratch_;
  std::vector<Color> scratchColors_;
};

}  // namespace kiln
