#pragma once
// Draws what the loaded scenes show into a pixel buffer the size of the screen (or
// any size: the screen is scaled onto it). Root canvases, and nested canvases that
// override sorting, draw in sorting order (layer, then order, then the later canvas
// over the earlier one); within a canvas the hierarchy draws parents first, children
// in sibling order. Canvas groups multiply their alpha down, masks clip what lies
// below them to their rectangle, inactive objects and disabled components draw
// nothing.
//
// What each component looks like: an image shows its sprite's texture when the
// assets have one ("<sprite name>.png"), else a flat shape in its colour, a rounded
// rectangle, or a disc when the sprite's name says it is round ("circle", "round",
// "disc", "ring", "dot"); filled images show their fill. A label draws its rich
// text. Lines draw as round-jointed strokes. Particles draw as dots, one per live
// particle, and skeletal animations as a shape that pulses with the current
// animation's time, so their timing shows. A pressed control darkens; one that cannot
// be used is drawn faded.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextRenderer.h"

namespace kiln {

class Canvas;
class GameObject;
class Graphic;
class Image;
class RichTextLabel;
class Component;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();

  // The colour behind everything.
  Color background{0.114f, 0.161f, 0.2f, 1};

  void Render(PixelBuffer& target);

  // The active root canvases of the loaded scenes in drawing order, back to front.
  static std::vector<Canvas*> RootCanvasesInOrder();

 private:
  struct State;
  struct Batch;
  void Collect(GameObject& root, const State& state, int rootIndex, std::vector<Batch>& batches);
  void Walk(GameObject& go, State state, bool batchRoot, std::vector<Batch>& later);
  void DrawGraphic(Graphic& graphic, const State& state);
  void DrawImage(Image& image, const Vector2 corners[4], Color color);
  void DrawLabel(RichTextLabel& label, const Vector2 corners[4], float alpha);
  void DrawExtras(GameObject& go, const State& state);
  const PixelBuffer* Texture(const std::string& spriteName);
  Vector2 ToBuffer(Vector3 world) const;
  // Whether a buffer rectangle runs across the whole target, edge to edge.
  bool SpansWidth(const Rect& r) const;

  PixelBuffer* target_ = nullptr;
  float sx_ = 1, sy_ = 1, screenHeight_ = 0;
  std::unique_ptr<TextRenderer> text_;
  std::map<std::string, std::optional<PixelBuffer>> textures_;
};

}  // namespace kiln
