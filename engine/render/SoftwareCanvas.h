#pragma once
// A picture in memory with SDL's software renderer over it: what headless runs,
// screenshots and tests draw into, through the same drawing code as the window.
#include <string>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace kiln {

class SoftwareCanvas {
 public:
  // An empty canvas draws nothing until it is resized.
  SoftwareCanvas() = default;
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // A new picture of this size (a new renderer, so its textures start afresh). False,
  // with an error log, when SDL cannot make it.
  bool Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  SDL_Renderer* Renderer() const { return renderer_; }

  // The pixels as they stand.
  PixelBuffer Picture() const;
  Color At(int x, int y) const;

 private:
  void Release();

  int width_ = 0, height_ = 0;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace kiln
