#pragma once
#include "engine/ui/Image.h"

namespace Corvane::Utils {

class SpriteExtensions {
 public:
  // Sets the sprite, then sizes the image to the sprite's own pixel size.
  static void SetNativeSprite(kiln::Image& image, kiln::SpritePtr sprite) {
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
  }
};

}  // namespace Corvane::Utils
