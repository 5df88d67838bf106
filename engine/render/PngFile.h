#pragma once
// PNG reading and writing for the software renderer (SDL_image), no display needed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"

namespace kiln {

class PngFile {
 public:
  // False with `error` set when the file cannot be written.
  static bool Save(const PixelBuffer& image, const std::string& path, std::string& error);
  // Any image format SDL_image reads; empty (with an error log naming `what`) when
  // the bytes are not an image.
  static std::optional<PixelBuffer> Decode(const std::vector<uint8_t>& bytes, const std::string& what);
};

}  // namespace kiln
