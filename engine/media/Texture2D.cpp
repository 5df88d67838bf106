/*
 * Decodes a PNG held in memory into tightly packed RGBA rows. The signature and size are checked
 * by hand before SDL_image sees the data, then the decoded surface is converted to one pixel
 * format and copied out. Each failure fills the error text and returns null.
 */
#include "engine/media/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>

namespace kiln {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the IHDR chunk: length (4), type (4), width (4), height (4).
constexpr size_t kHeaderBytes = 24;

// Puts the first byte highest, so 00 00 01 00 reads as 256. Widening each byte before the shift
// keeps the top one out of a signed int's sign bit.
uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::shared_ptr<Texture2D> Texture2D::DecodePng(std::span<const uint8_t> bytes, int maxSide, std::string& error) {
  // The length test must come first: the reads below reach up to byte 23.
  if (bytes.size() < kHeaderBytes || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
      std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
    error = "not a PNG picture";
    return nullptr;
  }
  const uint32_t width = BigEndian(bytes.data() + 16);
  const uint32_t height = BigEndian(bytes.data() + 20);
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide)) {
    error = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels refused (at most " +
            std::to_string(maxSide) + " a side)";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands rw over to SDL_image, which closes it on failure too.
  SDL_Surface* raw = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!raw) {
    error = std::string("the PNG does not decode: ") + IMG_GetError();
    return nullptr;
  }
  // RGBA32 means R, G, B, A in byte order on any platform, which is the layout that pixels
  // promises.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!surface) {
    error = std::string("the PNG does not convert: ") + SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>();
  texture->width = surface->w;
  texture->height = surface->h;
  const size_t row = static_cast<size_t>(surface->w) * 4;
  texture->pixels.resize(row * static_cast<size_t>(surface->h));
  SDL_LockSurface(surface);
  // Rows are copied singly because a surface's pitch may exceed width times 4, and that padding
  // must not reach pixels.
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(texture->pixels.data() + static_cast<size_t>(y) * row,
                static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, row);
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  texture->encoded.assign(bytes.begin(), bytes.end());
  return texture;
}

}  // namespace kiln
