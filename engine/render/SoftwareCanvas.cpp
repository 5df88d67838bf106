/*
 * Keeps an SDL surface and the software renderer that draws into it as one unit: Resize leaves
 * either both in place or neither, with a size of zero. Picture and At read the surface's memory
 * directly. A renderer pointer handed out earlier dies when the size changes.
 */
#include "engine/render/SoftwareCanvas.h"

#include <SDL.h>

#include <cstring>

#include "engine/Log.h"

namespace kiln {

SoftwareCanvas::SoftwareCanvas(int width, int height) { Resize(width, height); }

SoftwareCanvas::~SoftwareCanvas() { Release(); }

void SoftwareCanvas::Release() {
  // The renderer goes first, as it draws into the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  width_ = height_ = 0;
}

bool SoftwareCanvas::Resize(int width, int height) {
  // The same size keeps the renderer and the pixels already drawn; nothing is cleared.
  if (surface_ && width == width_ && height == height_) return true;
  Release();
  if (width <= 0 || height <= 0) return false;
  // RGBA32 means the bytes lie in the order R, G, B, A on any platform, which At relies on.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) {
    Log::Error(std::string("[SoftwareCanvas] no picture of ") + std::to_string(width) + " x " + std::to_string(height) +
               ": " + SDL_GetError());
    Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

PixelBuffer SoftwareCanvas::Picture() const {
  PixelBuffer out(width_, height_);
  if (!surface_) return out;
  SDL_LockSurface(surface_);
  // Copied row by row, since the surface's pitch may be larger than width * 4.
  for (int y = 0; y < height_; ++y)
    std::memcpy(out.MutableData() + static_cast<size_t>(y) * static_cast<size_t>(width_) * 4,
                static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch),
                static_cast<size_t>(width_) * 4);
  SDL_UnlockSurface(surface_);
  return out;
}

Color SoftwareCanvas::At(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const auto* p = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch) +
                  static_cast<size_t>(x) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace kiln
