#pragma once
// A sprite asset: a name and the size of its texture region in pixels. Shared by
// the images that show it; headless, there are no pixels.
#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/media/Texture2D.h"

namespace kiln {

struct Sprite {
  std::string name;
  Rect rect;  // texture region in pixels
  float pixelsPerUnit = 100;
  // The picture behind it when it was made from one (downloaded pictures); else null.
  Texture2DPtr texture;
  Vector2 pivot{0.5f, 0.5f};  // normalised
  // Nine-slice borders in pixels: left, bottom, right, top; zero for none.
  std::array<float, 4> border{0, 0, 0, 0};

  static std::shared_ptr<Sprite> Create(std::string name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->rect = Rect{0, 0, width, height};
    return s;
  }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace kiln
