#pragma once
// An RGBA image in memory, rows top to bottom, that the software renderer draws
// into and the window and screenshots show. Every write goes through the clip
// rectangle and blends "source over" with straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace kiln {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int xMax() const { return x + width; }
  int yMax() const { return y + height; }
  bool Empty() const { return width <= 0 || height <= 0; }
  PixelRect Intersect(const PixelRect& o) const;
};

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bytes R, G, B, A per pixel, row after row.
  const uint8_t* Data() const { return pixels_.data(); }
  uint8_t* MutableData() { return pixels_.data(); }

  void Resize(int width, int height);
  // Fills the whole buffer, ignoring the clip.
  void Clear(Color color);

  // Writes outside it are dropped; Reset makes the whole buffer drawable again.
  const PixelRect& Clip() const { return clip_; }
  void SetClip(const PixelRect& clip);
  void ResetClip() { clip_ = {0, 0, width_, height_}; }

  // Blends `color` with its alpha times `coverage` (0..1) over one pixel.
  void Blend(int x, int y, Color color, float coverage = 1);
  // Blends `color` over the pixels x0 <= x < x1 of row y: the fast path for the
  // insides of shapes.
  void BlendSpan(int y, int x0, int x1, Color color);
  Color At(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  PixelRect clip_;
};

}  // namespace kiln
