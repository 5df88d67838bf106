#pragma once
// A picture in memory: its size, its RGBA pixels and the PNG bytes it was decoded
// from (what a cache writes back to disk). Decoding takes PNG only and reads the
// picture's size from its header first, so a picture larger than the caller allows
// is refused before any pixel is inflated.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kiln {

struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;   // R, G, B, A per pixel, row after row
  std::vector<uint8_t> encoded;  // the PNG bytes

  // Null with `error` set for bytes that are not a PNG, a PNG wider or higher than
  // `maxSide` pixels, or a PNG that does not decode.
  static std::shared_ptr<Texture2D> DecodePng(std::span<const uint8_t> bytes, int maxSide, std::string& error);
};

using Texture2DPtr = std::shared_ptr<const Texture2D>;

}  // namespace kiln
