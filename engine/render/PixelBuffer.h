#pragma once
// An RGBA image in memory, rows top to bottom, straight (not premultiplied) alpha:
// what a screenshot holds and PNG files read and write.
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
  bool operator==(const PixelRect&) const = default;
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
  // Fills the whole buffer.
  void Clear(Color color);
  // Clear outside the buffer.
  Color At(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace kiln
