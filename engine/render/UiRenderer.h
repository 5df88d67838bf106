#pragma once
// Draws what the loaded scenes show through SDL's 2D renderer, over the renderer's
// whole output (the screen is scaled onto it). Root canvases, and nested canvases
// that override sorting, draw in sorting order (layer, then order, then the later
// canvas over the earlier one); within a canvas the hierarchy draws parents first,
// children in sibling order. Canvas groups multiply their alpha down, masks clip
// what lies below them to their rectangle (the renderer's clip rectangle), inactive
// objects and disabled components draw nothing.
//
// What each component looks like: an image shows its sprite's texture when the
// assets have one ("<sprite name>.png"; sliced by the sprite's border when the image
// is sliced), tinted by its colour (the renderer's colour and alpha mods), else a
// flat shape in its colour, a rounded rectangle, or a disc when the sprite's name
// says it is round ("circle", "round", "disc", "ring", "dot"); filled images show
// their fill. A label draws its rich text. Lines draw as round-jointed strokes.
// Particles draw as dots, one per live particle, and skeletal animations as a shape
// that pulses with the current animation's time, so their timing shows. A pressed
// control darkens; one that cannot be used is drawn faded. Shapes are triangles
// (Painter); sprites and label texts are textures made once and reused, a label's
// rebuilt only when its text, size, style or width changes.
//
// Each frame the scene is first turned into a list of draw commands; when the list
// equals the last drawn one and the output kept its size, nothing is drawn and the
// picture from then stands. On the software back end, whose picture stays as it was
// drawn, a frame that changed only some commands draws again only the parts of the
// output those commands covered or cover now: the rest of the picture would come out
// the same.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/TextRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace kiln {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Image;
class LineRenderer;
class ParticleSystem;
class RichTextLabel;
class Selectable;
class SkeletonAnimation;
struct WorldTransform;

class UiRenderer {
 public:
  // Draws through `renderer`, which must outlive this (textures are made on it).
  explicit UiRenderer(SDL_Renderer* renderer);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // The colour behind everything.
  Color background{0.114f, 0.161f, 0.2f, 1};

  // Draws the frame; false when nothing visible changed since the last drawn frame,
  // in which case nothing was drawn (the renderer's picture is the last one).
  bool Render();
  // The next Render draws even when nothing changed (the picture was lost or shown
  // elsewhere).
  void Invalidate() { drawn_ = false; }

  // The active root canvases of the loaded scenes in drawing order, back to front.
  static std::vector<Canvas*> RootCanvasesInOrder();

  // Label texts kept as textures (for tests: a text is rendered once, not per frame).
  size_t CachedLabelCount() const { return labels_.size(); }
  uint64_t LabelRenders() const { return labelRenders_; }
  // Output pixels the last Render drew (none when nothing changed), for tests and
  // benchmarks: a frame that changed a little draws a little.
  long long LastDrawnPixels() const { return lastDrawnPixels_; }

 private:
  struct State;
  struct Batch;
  struct Command;
  struct SpriteTexture;
  struct LabelTexture;

  void Collect(GameObject& root, const State& state, int rootIndex, std::vector<Batch>& batches);
  void Walk(GameObject& go, State state, bool batchRoot, std::vector<Batch>& later);
  // What an object shows besides its graphic.
  struct Extras {
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    std::vector<SkeletonAnimation*> skeletons;
    void Note(Component* c);
    bool Empty() const { return lines.empty() && particles.empty() && skeletons.empty(); }
  };
  void AddGraphic(Graphic& graphic, Selectable* selectable, const WorldTransform& world, const State& state);
  // `pixelsPerUnit`: output pixels per canvas unit at the graphic.
  void AddImage(Image& image, const Vector2 corners[4], float pixelsPerUnit, Color color, const State& state);
  void AddTurnedShape(const Vector2 corners[4], bool round, Color color, const State& state);
  void AddLabel(RichTextLabel& label, const Vector2 corners[4], float pixelsPerUnit, float alpha, const State& state);
  void AddExtras(const WorldTransform& world, const Extras& extras, const State& state);
  Command& Push(int kind, const State& state);
  const SpriteTexture* Sprite(const std::string& spriteName);
  SDL_Texture* Prepared(const SpriteTexture& sprite, int width, int height, Color tint);
  SDL_Texture* Shape(bool ellipse, int width, int height, float radius, Color color);
  // Draws every command over `area` only (the whole output, or a part that changed).
  void Execute(const PixelRect& area);
  // The parts of the output to draw again when the last drawn list stands in the
  // picture: where the commands that differ between the two lists lie, in a few
  // rectangles; the whole output when that is most of it.
  std::vector<PixelRect> Changed() const;
  // The output pixels each command of this frame's list may touch, inside its clip.
  void MeasureCommands();
  void ForgetUnused();
  Vector2 ToOutput(Vector3 world) const;
  // Whether an output rectangle runs across the whole output, edge to edge.
  bool SpansWidth(const Rect& r) const;

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool collecting_ = false;  // only discovering nested canvases, no commands
  int width_ = 0, height_ = 0;
  float sx_ = 1, sy_ = 1, screenHeight_ = 0;
  std::unique_ptr<TextRenderer> text_;
  std::map<std::string, std::unique_ptr<SpriteTexture>> sprites_;
  std::unordered_map<long long, std::unique_ptr<LabelTexture>> labels_;
  struct ShapeTexture;
  // Rounded rectangles and discs by kind, width, height, radius (quarter pixels) and colour.
  std::map<std::tuple<int, int, int, int, uint32_t>, std::unique_ptr<ShapeTexture>> shapes_;
  uint64_t frame_ = 0, labelRenders_ = 0;
  std::vector<Command> commands_, lastCommands_;
  std::vector<Vector2> points_, lastPoints_;
  std::vector<PixelRect> bounds_, lastBounds_;  // of commands_, lastCommands_
  int lastWidth_ = 0, lastHeight_ = 0;
  long long lastDrawnPixels_ = 0;
  Color lastBackground_;
  bool drawn_ = false;
};

}  // namespace kiln
