#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace kiln {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Writes the same four bytes into `count` pixels.
void FillWords(uint8_t* out, size_t count, const uint8_t c[4]) {
  uint32_t word;
  std::memcpy(&word, c, 4);
  for (size_t i = 0; i < count; ++i) std::memcpy(out + i * 4, &word, 4);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelBuffer::PixelBuffer(int width, int height) { Resize(width, height); }

void PixelBuffer::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  ResetClip();
}

void PixelBuffer::Clear(Color color) {
  uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  FillWords(pixels_.data(), pixels_.size() / 4, c);
}

void PixelBuffer::SetClip(const PixelRect& clip) { clip_ = clip.Intersect({0, 0, width_, height_}); }

void PixelBuffer::Blend(int x, int y, Color color, float coverage) {
  if (x < clip_.x || y < clip_.y || x >= clip_.xMax() || y >= clip_.yMax()) return;
  float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  float da = p[3] / 255.0f;
  float outA = a + da * (1 - a);
  auto mix = [&](uint8_t dst, float src) {
    float d = dst / 255.0f;
    return ToByte(outA > 0 ? (src * a + d * da * (1 - a)) / outA : 0);
  };
  p[0] = mix(p[0], color.r);
  p[1] = mix(p[1], color.g);
  p[2] = mix(p[2], color.b);
  p[3] = ToByte(outA);
}

void PixelBuffer::BlendSpan(int y, int x0, int x1, Color color) {
  if (y < clip_.y || y >= clip_.yMax()) return;
  x0 = std::max(x0, clip_.x);
  x1 = std::min(x1, clip_.xMax());
  float a = std::clamp(color.a, 0.0f, 1.0f);
  if (x0 >= x1 || a <= 0) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x0)) * 4];
  if (a >= 1) {
    uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    FillWords(p, static_cast<size_t>(x1 - x0), c);
    return;
  }
  for (int x = x0; x < x1; ++x, p += 4) {
    if (p[3] != 255) {
      Blend(x, y, color);
      continue;
    }
    // Over an opaque pixel the result stays opaque: a plain mix.
    p[0] = ToByte(color.r * a + p[0] / 255.0f * (1 - a));
    p[1] = ToByte(color.g * a + p[1] / 255.0f * (1 - a));
    p[2] = ToByte(color.b * a + p[2] / 255.0f * (1 - a));
  }
}

Color PixelBuffer::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace kiln
