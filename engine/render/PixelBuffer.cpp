/*
 * Keeps an image as one block of bytes, four per pixel, sized by Resize and filled or read through
 * bounds that cannot go negative. Colours pass between floats and bytes with rounding.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace kiln {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Writes the same four bytes into `count` pixels.
void FillWords(uint8_t* out, size_t count, const uint8_t c[4]) {
  // Copying through a word keeps the byte order R, G, B, A on any machine.
  uint32_t word;
  std::memcpy(&word, c, 4);
  for (size_t i = 0; i < count; ++i) std::memcpy(out + i * 4, &word, 4);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  // Rectangles that do not meet give size zero: spans 0 to 4 and 6 to 10 start at 6 with width 0.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelBuffer::PixelBuffer(int width, int height) { Resize(width, height); }

void PixelBuffer::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The old picture is discarded, not rescaled.
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

void PixelBuffer::Clear(Color color) {
  uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  FillWords(pixels_.data(), pixels_.size() / 4, c);
}

Color PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace kiln
