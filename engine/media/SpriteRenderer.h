#pragma once
// A sprite drawn in the world (not on a canvas): the sprite, a tint and its place in
// the drawing order of its sorting layer. Headless nothing is drawn; the values are
// what the window front end and tests read.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/Material.h"
#include "engine/ui/Sprite.h"

namespace kiln {

class SpriteRenderer : public Component {
 public:
  SpritePtr sprite;
  Color color = Color::White();
  // The renderer's own material instance.
  Material material{"Sprites-Default"};
  // Higher draws on top within the layer.
  int sortingOrder = 0;
};

}  // namespace kiln
