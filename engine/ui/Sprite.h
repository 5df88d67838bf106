#pragma once
// A sprite asset: a name and the size of its texture region in pixels. Shared by
// the images that show it; headless, there are no pixels.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/media/Texture2D.h"

namespace kiln {

// Widths in texture pixels of a sliced sprite's edges, which keep their size while
// the middle stretches.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
  std::string name;
  Rect rect;  // texture region in pixels
  float pixelsPerUnit = 100;
  // The picture behind it when it was made from one (downloaded pictures); else null.
  Texture2DPtr texture;
  Vector2 pivot{0.5f, 0.5f};  // normalised
  SpriteBorder border;

  static std::shared_ptr<Sprite> Create(std::string name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = Rect{0, 0, width, height};
    return s;
  }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace kiln
