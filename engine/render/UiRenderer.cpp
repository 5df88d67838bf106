#include "engine/render/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/render/BoundingRect.h"
#include "engine/render/PngFile.h"
#include "engine/render/Painter.h"
#include "engine/render/RichTextRuns.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UILineRenderer.h"

namespace kiln {

// Where an object's local points land in the world, built down the hierarchy as it is
// walked, the engine's own rule (world = rotation * (lossy scale x local) + position)
// without walking every object's parents again for every point.
struct WorldTransform {
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
  Vector3 position;
  Vector3 Apply(Vector3 local) const { return rotation * Vector3::Scale(scale, local) + position; }
  WorldTransform Child(const Transform& t) const {
    return {rotation * t.LocalRotation(), Vector3::Scale(scale, t.LocalScale()), Apply(t.LocalPosition())};
  }
  static WorldTransform Of(const Transform& t) { return {t.Rotation(), t.LossyScale(), t.Position()}; }
};

struct UiRenderer::State {
  float alpha = 1;
  PixelRect clip;
  WorldTransform parent;  // of the walked object's parent
};

struct UiRenderer::Batch {
  int layer = 0, order = 0, root = 0, seq = 0;
  Ref<GameObject> object;
  State state;
  bool world = false;  // a renderer outside every canvas: draws that component alone
  Ref<Component> component;
};

// One thing to draw, in output pixels. Plain values only, so that two frames'
// lists compare member by member.
struct UiRenderer::Command {
  enum Kind { kRoundedRect, kEllipse, kPie, kConvex, kStroke, kTexture, kSliced, kTexturedQuad, kLabel };
  int kind = kRoundedRect;
  PixelRect clip;
  Rect rect;                 // the shape's bounds, or where the texture goes
  Rect source{0, 0, 1, 1};   // the part of the texture shown, as fractions of it
  float a = 0, b = 0;        // radius; or start and sweep in degrees; or stroke width
  Color color, color2;       // colour or tint; a stroke's end colour
  uint32_t first = 0, count = 0;  // the points (convex shapes, strokes, quads)
  const void* resource = nullptr;  // SpriteTexture or LabelTexture
  uint64_t version = 0;
  bool operator==(const Command&) const = default;
};

struct UiRenderer::SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in texture pixels
  PixelBuffer pixels;  // kept for prepared copies on the software back end
  // Scaled and tinted copies by width, height and tint.
  std::map<std::tuple<int, int, uint32_t>, SDL_Texture*> prepared;
  ~SpriteTexture() {
    if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, t] : prepared) SDL_DestroyTexture(t);
  }
};

// A label's text as one texture, with what it was made from.
struct UiRenderer::LabelTexture {
  std::string text;
  bool richText = false;
  float fontSize = 0, pixelsPerUnit = 0;
  int width = 0;  // the box, pixels
  FontStyles style = FontStyles::Normal;
  TextAlignment alignment = TextAlignment::TopLeft;
  Color color;       // only compared when the runs have colours of their own
  bool baked = false;  // the runs' colours are in the pixels, else white glyphs
  SDL_Texture* texture = nullptr;
  int textureWidth = 0, textureHeight = 0;
  uint64_t version = 0, lastUsed = 0;
  ~LabelTexture() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

namespace {

constexpr float kTwoPi = 6.2831853f;

// A colour as four bytes, for cache keys.
uint32_t Packed(Color c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(math::Clamp01(v) * 255)); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}
// Roots that are not canvases sort over canvases of the same layer and order, so a
// world line or effect is not hidden behind the UI it belongs to.
constexpr int kWorldRoot = 1 << 20;

bool LooksRound(const std::string& name) {
  std::string n = Text::ToLower(name);
  for (const char* word : {"circle", "round", "disc", "ring", "dot"})
    if (n.find(word) != std::string::npos) return true;
  return false;
}

bool Enabled(const Component& c) { return c.Enabled() && IsAlive(&c); }

// What the renderer does with a component, by its most derived type: found once per
// type by casting, then looked up, since casting every component of the scene every
// frame is most of an unchanged frame's cost.
enum class Role {
  kOther,
  kLabel,  // the graphics, by kind
  kImage,
  kUiLine,
  kSkeletonGraphic,
  kGraphic,
  kSelectable,
  kCanvasGroup,
  kMask,
  kCanvas,
  kLine,
  kParticles,
  kSkeleton
};

bool IsGraphic(Role role) { return role >= Role::kLabel && role <= Role::kGraphic; }

Role RoleOfType(Component* p) {
  if (dynamic_cast<Graphic*>(p))
    return dynamic_cast<RichTextLabel*>(p)     ? Role::kLabel
           : dynamic_cast<Image*>(p)           ? Role::kImage
           : dynamic_cast<UILineRenderer*>(p)  ? Role::kUiLine
           : dynamic_cast<SkeletonGraphic*>(p) ? Role::kSkeletonGraphic
                                               : Role::kGraphic;
  return dynamic_cast<Selectable*>(p)          ? Role::kSelectable
         : dynamic_cast<CanvasGroup*>(p)       ? Role::kCanvasGroup
         : dynamic_cast<Mask*>(p)              ? Role::kMask
         : dynamic_cast<Canvas*>(p)            ? Role::kCanvas
         : dynamic_cast<LineRenderer*>(p)      ? Role::kLine
         : dynamic_cast<ParticleSystem*>(p)    ? Role::kParticles
         : dynamic_cast<SkeletonAnimation*>(p) ? Role::kSkeleton
                                               : Role::kOther;
}

// Looked up in a small table of its own, keyed by the type's address: a scene has a
// few dozen component types, and a hash map's lookup was a tenth of the walk.
Role RoleOf(const Component& c) {
  constexpr size_t kSlots = 256;  // a power of two, well above the types a game has
  struct Slot {
    const std::type_info* type = nullptr;
    Role role = Role::kOther;
  };
  static Slot slots[kSlots];
  static size_t used = 0;
  const std::type_info* type = &typeid(c);
  size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) & (kSlots - 1);
  for (size_t probes = 0; probes < kSlots; ++probes, i = (i + 1) & (kSlots - 1)) {
    if (slots[i].type == type) return slots[i].role;
    if (!slots[i].type) break;
  }
  Role role = RoleOfType(const_cast<Component*>(&c));
  // Kept while the table stays sparse, so probes stay short; past that, cast again.
  if (used < kSlots / 2 && !slots[i].type) {
    slots[i] = {type, role};
    ++used;
  }
  return role;
}

// The enabled lines, particle systems and skeletons of the active objects that no
// enabled canvas holds, in hierarchy order.
void CollectWorld(GameObject& go, bool underCanvas, std::vector<LineRenderer*>& lines,
                  std::vector<Component*>& effects) {
  if (!go.ActiveSelf()) return;
  for (auto& component : go.Components()) {
    Component* c = component.get();
    if (!Enabled(*c)) continue;
    if (RoleOf(*c) == Role::kCanvas) underCanvas = true;
  }
  if (!underCanvas)
    for (auto& component : go.Components()) {
      Component* c = component.get();
      if (!Enabled(*c)) continue;
      Role role = RoleOf(*c);
      if (role == Role::kLine) lines.push_back(static_cast<LineRenderer*>(c));
      else if (role == Role::kParticles || role == Role::kSkeleton) effects.push_back(c);
    }
  for (auto& child : go.Children()) CollectWorld(*child, underCanvas, lines, effects);
}

std::vector<GameObject*> AllRoots() {
  std::vector<GameObject*> roots;
  if (!Engine::HasCurrent()) return roots;
  for (Scene* s : Engine::Current().Scenes().LoadedScenes())
    for (GameObject* r : s->Roots()) roots.push_back(r);
  return roots;
}

void FindRootCanvases(GameObject& go, std::vector<Canvas*>& out) {
  if (!go.ActiveSelf()) return;
  if (auto* c = go.GetComponent<Canvas>(); c && c->Enabled() && c->IsRootCanvas()) {
    out.push_back(c);
    return;
  }
  for (auto& child : go.Children()) FindRootCanvases(*child, out);
}

Rect Bounds(const Vector2 c[4]) { return BoundingRect(std::span<const Vector2>(c, 4)); }

bool AxisAligned(const Vector2 c[4]) {
  return std::fabs(c[0].x - c[1].x) < 0.5f && std::fabs(c[1].y - c[2].y) < 0.5f;
}

bool OnWholePixels(const Rect& r) {
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
  return whole(r.x) && whole(r.y) && whole(r.xMax()) && whole(r.yMax());
}

PixelRect ToPixels(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, x1 - x0, y1 - y0};
}

Color Times(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace

// A rounded rectangle or disc of one size and colour, its smoothed edge in the
// alpha. The colour is in the pixels rather than a colour mod: SDL's software back
// end blends a modulated texture several times slower.
struct UiRenderer::ShapeTexture {
  SDL_Texture* texture = nullptr;
  uint64_t lastUsed = 0;
  ~ShapeTexture() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

SDL_Texture* UiRenderer::Shape(bool ellipse, int width, int height, float radius, Color color) {
  auto key = std::make_tuple(ellipse ? 1 : 0, width, height, ellipse ? 0 : static_cast<int>(std::lround(radius * 4)),
                             Packed(color));
  auto& slot = shapes_[key];
  if (!slot) {
    slot = std::make_unique<ShapeTexture>();
    if (SDL_Surface* mask = Painter::ShapeMask(ellipse, width, height, radius, color)) {
      slot->texture = SDL_CreateTextureFromSurface(renderer_, mask);
      if (slot->texture) SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(mask);
    }
  }
  slot->lastUsed = frame_;
  return slot->texture;
}

UiRenderer::UiRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(std::make_unique<TextRenderer>()) {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

UiRenderer::~UiRenderer() = default;

std::vector<Canvas*> UiRenderer::RootCanvasesInOrder() {
  std::vector<Canvas*> canvases;
  for (GameObject* r : AllRoots()) FindRootCanvases(*r, canvases);
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    int la = a->EffectiveSortingLayerValue(), lb = b->EffectiveSortingLayerValue();
    if (la != lb) return la < lb;
    return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
  });
  return canvases;
}

bool UiRenderer::SpansWidth(const Rect& r) const {
  return r.x <= 0.5f && r.xMax() >= static_cast<float>(width_) - 0.5f;
}

Vector2 UiRenderer::ToOutput(Vector3 world) const { return {world.x * sx_, (screenHeight_ - world.y) * sy_}; }

const UiRenderer::SpriteTexture* UiRenderer::Sprite(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = sprites_.find(name);
  if (it == sprites_.end()) {
    std::unique_ptr<SpriteTexture> made;
    if (auto bytes = Resources::LoadBytes(name + ".png"))
      if (auto image = PngFile::Decode(*bytes, "sprite " + name)) {
        made = std::make_unique<SpriteTexture>();
        made->width = image->Width();
        made->height = image->Height();
        made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, made->width,
                                          made->height);
        if (made->texture) {
          SDL_UpdateTexture(made->texture, nullptr, image->Data(), made->width * 4);
          SDL_SetTextureBlendMode(made->texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(made->texture, SDL_ScaleModeLinear);
          if (software_) made->pixels = std::move(*image);
        } else {
          Log::Error("[UiRenderer] no texture for sprite " + name + ": " + SDL_GetError());
          made.reset();
        }
      }
    it = sprites_.emplace(name, std::move(made)).first;
  }
  return it->second.get();
}

// SDL's software back end scales and blends in one slow pass, and blends a tinted
// texture several times slower than a plain one; a large sprite drawn at one size
// and tint frame after frame (a background) is scaled and tinted once into a texture
// of its own, so each frame is a plain copy (an opaque result is not even blended).
SDL_Texture* UiRenderer::Prepared(const SpriteTexture& sprite, int width, int height, Color tint) {
  constexpr int kMinPixels = 128 * 128;
  constexpr size_t kKeptPerSprite = 4;
  if (!software_ || sprite.pixels.Width() <= 0 || width <= 0 || height <= 0 || width * height < kMinPixels ||
      width > 8192 || height > 8192)
    return nullptr;
  auto& cache = const_cast<SpriteTexture&>(sprite).prepared;
  auto key = std::make_tuple(width, height, Packed(tint));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  if (cache.size() >= kKeptPerSprite) {
    for (auto& [size, t] : cache) SDL_DestroyTexture(t);
    cache.clear();
  }
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite.pixels.Data()), sprite.width,
                                                         sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* made = nullptr;
  bool stretched = from && to &&
                   (width == sprite.width && height == sprite.height
                        ? SDL_BlitSurface(from, nullptr, to, nullptr) == 0
                        : SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0);
  if (from) SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  if (stretched) {
    const int mr = static_cast<int>(std::lround(math::Clamp01(tint.r) * 255)),
              mg = static_cast<int>(std::lround(math::Clamp01(tint.g) * 255)),
              mb = static_cast<int>(std::lround(math::Clamp01(tint.b) * 255)),
              ma = static_cast<int>(std::lround(math::Clamp01(tint.a) * 255));
    bool opaque = true;
    SDL_LockSurface(to);
    for (int y = 0; y < height; ++y) {
      auto* p = static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(y) * static_cast<size_t>(to->pitch);
      for (int x = 0; x < width; ++x, p += 4) {
        p[0] = static_cast<uint8_t>(p[0] * mr / 255);
        p[1] = static_cast<uint8_t>(p[1] * mg / 255);
        p[2] = static_cast<uint8_t>(p[2] * mb / 255);
        p[3] = static_cast<uint8_t>(p[3] * ma / 255);
        opaque = opaque && p[3] == 255;
      }
    }
    SDL_UnlockSurface(to);
    made = SDL_CreateTextureFromSurface(renderer_, to);
    if (made) SDL_SetTextureBlendMode(made, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  if (made) cache[key] = made;
  return made;
}

UiRenderer::Command& UiRenderer::Push(int kind, const State& state) {
  Command& c = commands_.emplace_back();
  c.kind = kind;
  c.clip = state.clip;
  return c;
}

bool UiRenderer::Render() {
  if (!renderer_) return false;
  ++frame_;
  if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0 || width_ <= 0 || height_ <= 0) return false;
  float sw = static_cast<float>(std::max(1, Screen::Width())), sh = static_cast<float>(std::max(1, Screen::Height()));
  sx_ = static_cast<float>(width_) / sw;
  sy_ = static_cast<float>(height_) / sh;
  screenHeight_ = sh;
  commands_.clear();
  points_.clear();

  std::vector<Batch> batches;
  State whole{1, PixelRect{0, 0, width_, height_}, {}};
  int rootIndex = 0;
  for (Canvas* canvas : RootCanvasesInOrder()) {
    canvas->FitToScreen();
    Batch b;
    b.layer = canvas->EffectiveSortingLayerValue();
    b.order = canvas->EffectiveSortingOrder();
    b.root = rootIndex++;
    b.object = &canvas->GetGameObject();
    b.state = whole;
    GameObject* parent = canvas->GetGameObject().Parent();
    if (parent) {
      b.state.alpha = CanvasGroup::EffectiveAlpha(*parent);
      b.state.parent = WorldTransform::Of(parent->GetTransform());
    }
    batches.push_back(b);
  }
  // Lines, effects and skeletons that no canvas holds.
  std::vector<Component*> world;
  for (GameObject* r : AllRoots()) {
    std::vector<LineRenderer*> lines;
    std::vector<Component*> effects;
    CollectWorld(*r, false, lines, effects);
    for (auto* l : lines) {
        Batch b;
        b.layer = SortingLayer::GetLayerValueFromName(l->sortingLayerName);
        b.order = l->sortingOrder;
        b.root = kWorldRoot;
        b.world = true;
        b.component = l;
        b.state = whole;
        batches.push_back(b);
      }
    // Particles before skeletons, as they always drew.
    for (Component* c : effects)
      if (RoleOf(*c) == Role::kParticles) world.push_back(c);
    for (Component* c : effects)
      if (RoleOf(*c) == Role::kSkeleton) world.push_back(c);
  }
  for (Component* c : world) {
      Batch b;
      b.root = kWorldRoot;
      b.world = true;
      b.component = c;
      b.state = whole;
      batches.push_back(b);
    }

  // Nested canvases that sort on their own are found while walking and join the list.
  std::vector<Batch> pending = std::move(batches);
  std::vector<Batch> order;
  int seq = 0;
  while (!pending.empty()) {
    for (auto& b : pending) b.seq = seq++;
    order.insert(order.end(), pending.begin(), pending.end());
    std::vector<Batch> found;
    // Commands are made below in sorted order; this pass only discovers nested batches.
    for (auto& b : pending)
      if (!b.world && b.object) Collect(*b.object.Get(), b.state, b.root, found);
    pending = std::move(found);
  }
  std::stable_sort(order.begin(), order.end(), [](const Batch& a, const Batch& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.root != b.root) return a.root < b.root;
    return a.seq < b.seq;
  });
  for (auto& b : order) {
    if (b.world) {
      if (Component* c = b.component.Get()) {
        GameObject& go = c->GetGameObject();
        Extras extras;
        for (auto& component : go.Components())
          if (Enabled(*component)) extras.Note(component.get());
        AddExtras(WorldTransform::Of(go.GetTransform()), extras, b.state);
      }
      continue;
    }
    GameObject* go = b.object.Get();
    if (!go) continue;
    std::vector<Batch> ignored;
    Walk(*go, b.state, true, ignored);
  }
  if (frame_ % 120 == 0) ForgetUnused();

  const bool kept = drawn_ && width_ == lastWidth_ && height_ == lastHeight_ && background == lastBackground_;
  lastDrawnPixels_ = 0;
  if (kept && commands_ == lastCommands_ && points_ == lastPoints_) return false;
  MeasureCommands();
  // The accelerated back ends leave the picture behind a presented frame undefined, so
  // only the software one draws a part of the frame over the last.
  const std::vector<PixelRect> areas = kept && software_ ? Changed() : std::vector<PixelRect>{{0, 0, width_, height_}};
  for (const PixelRect& area : areas) {
    Execute(area);
    lastDrawnPixels_ += static_cast<long long>(area.width) * area.height;
  }
  std::swap(commands_, lastCommands_);
  std::swap(points_, lastPoints_);
  std::swap(bounds_, lastBounds_);
  lastWidth_ = width_;
  lastHeight_ = height_;
  lastBackground_ = background;
  drawn_ = true;
  return !areas.empty();
}

void UiRenderer::MeasureCommands() {
  bounds_.resize(commands_.size());
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    Rect r = c.rect;
    float grow = 2;  // the one-pixel smoothed fringe, and rounding to whole pixels
    if (c.kind == Command::kConvex || c.kind == Command::kTexturedQuad || c.kind == Command::kStroke)
      r = BoundingRect(std::span<const Vector2>(points_.data() + c.first, c.count));
    if (c.kind == Command::kStroke) grow += c.a / 2;  // round joints and ends
    r = {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
    // A shape with no sensible place (not a number, far off) is taken to cover its clip.
    const bool placed = std::fabs(r.x) < 1e7f && std::fabs(r.y) < 1e7f && r.width < 1e7f && r.height < 1e7f;
    bounds_[i] = placed ? ToPixels(r).Intersect(c.clip) : c.clip;
  }
}

std::vector<PixelRect> UiRenderer::Changed() const {
  const PixelRect whole{0, 0, width_, height_};
  // The same command when it draws the same: its points may sit elsewhere in the list.
  auto same = [&](size_t i, size_t j) {
    const Command& a = commands_[i];
    const Command& b = lastCommands_[j];
    if (a.count != b.count) return false;
    Command moved = a;
    moved.first = b.first;
    return moved == b && std::equal(points_.begin() + a.first, points_.begin() + a.first + a.count,
                                    lastPoints_.begin() + b.first);
  };
  // A pixel that no differing command covers, in either list, goes through the same
  // drawing in both, so it keeps its colour. Commands added or taken away shift the
  // rest, so the lists are matched from both ends.
  const size_t n = commands_.size(), m = lastCommands_.size();
  size_t head = 0, tail = 0;
  while (head < n && head < m && same(head, head)) ++head;
  while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
  std::vector<PixelRect> rects;
  auto add = [&](const PixelRect& r) {
    if (!r.Empty()) rects.push_back(r);
  };
  if (n == m) {
    for (size_t i = head; i < n - tail; ++i)
      if (!same(i, i)) {
        add(bounds_[i]);
        add(lastBounds_[i]);
      }
  } else {
    for (size_t i = head; i < n - tail; ++i) add(bounds_[i]);
    for (size_t j = head; j < m - tail; ++j) add(lastBounds_[j]);
  }
  if (rects.empty()) return {};
  auto join = [](const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return PixelRect{x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
  };
  auto area = [](const PixelRect& r) { return static_cast<long long>(r.width) * r.height; };
  // A few rectangles, each a pass over the commands: overlapping ones are joined, and
  // then those whose join adds least, until there are few enough. Many changes (a
  // screen sliding in) make one.
  constexpr size_t kMostAreas = 4, kMostJoined = 16;
  if (rects.size() > kMostJoined) {
    for (size_t i = 1; i < rects.size(); ++i) rects[0] = join(rects[0], rects[i]);
    rects.resize(1);
  }
  while (rects.size() > 1) {
    size_t bestA = 0, bestB = 1;
    long long bestGrowth = std::numeric_limits<long long>::max();
    for (size_t a = 0; a < rects.size(); ++a)
      for (size_t b = a + 1; b < rects.size(); ++b) {
        const long long growth = area(join(rects[a], rects[b])) - area(rects[a]) - area(rects[b]);
        if (growth < bestGrowth) {
          bestGrowth = growth;
          bestA = a;
          bestB = b;
        }
      }
    if (bestGrowth > 0 && rects.size() <= kMostAreas) break;
    rects[bestA] = join(rects[bestA], rects[bestB]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  long long covered = 0;
  for (auto& r : rects) {
    r = r.Intersect(whole);
    covered += area(r);
  }
  // Most of the output: drawn whole, in one pass.
  if (covered * 10 > area(whole) * 7) return {whole};
  std::erase_if(rects, [](const PixelRect& r) { return r.Empty(); });
  return rects;
}

// Textures of texts and shapes not drawn for a while go: a screen that changes size
// every frame (a scale animation) leaves a trail of them.
void UiRenderer::ForgetUnused() {
  constexpr uint64_t kKeepFrames = 120;
  for (auto it = labels_.begin(); it != labels_.end();)
    if (it->second->lastUsed + kKeepFrames < frame_) it = labels_.erase(it);
    else ++it;
  for (auto it = shapes_.begin(); it != shapes_.end();)
    if (it->second->lastUsed + kKeepFrames < frame_) it = shapes_.erase(it);
    else ++it;
}

void UiRenderer::Execute(const PixelRect& area) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  const PixelRect whole{0, 0, width_, height_};
  const SDL_Rect areaRect{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(renderer_, area == whole ? nullptr : &areaRect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  PixelRect clip = area;
  // A whole sprite drawn from its prepared copy, which lands on whole pixels; null when
  // it has none.
  auto prepared = [&](const Command& c, SDL_Rect& dst) -> SDL_Texture* {
    if (!(c.source == Rect{0, 0, 1, 1})) return nullptr;
    const int w = static_cast<int>(std::lround(c.rect.width)), h = static_cast<int>(std::lround(c.rect.height));
    SDL_Texture* t = Prepared(*static_cast<const SpriteTexture*>(c.resource), w, h, c.color);
    dst = {static_cast<int>(std::lround(c.rect.x)), static_cast<int>(std::lround(c.rect.y)), w, h};
    return t;
  };
  // A screen whose first picture is opaque and covers it all (a full-screen background)
  // is not cleared first: the software back end would fill every pixel only for the
  // picture to replace it.
  bool covered = false;
  if (!commands_.empty() && commands_.front().kind == Command::kTexture && commands_.front().clip == whole) {
    SDL_Rect dst;
    SDL_BlendMode mode;
    if (SDL_Texture* t = prepared(commands_.front(), dst);
        t && SDL_GetTextureBlendMode(t, &mode) == 0 && mode == SDL_BLENDMODE_NONE)
      covered = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= width_ && dst.y + dst.h >= height_;
  }
  if (!covered) {
    SDL_SetRenderDrawColor(renderer_, byte(background.r), byte(background.g), byte(background.b), byte(background.a));
    // A clear fills the whole output, whatever the clip.
    if (area == whole) SDL_RenderClear(renderer_);
    else SDL_RenderFillRect(renderer_, &areaRect);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Painter painter(renderer_);
  auto tint = [&](SDL_Texture* t, Color c) {
    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t, byte(c.a));
  };
  auto copy = [&](SDL_Texture* t, int tw, int th, const Rect& source, const Rect& dest) {
    SDL_Rect src{static_cast<int>(std::lround(source.x * tw)), static_cast<int>(std::lround(source.y * th)),
                 std::max(1, static_cast<int>(std::lround(source.width * tw))),
                 std::max(1, static_cast<int>(std::lround(source.height * th)))};
    SDL_FRect dst{dest.x, dest.y, dest.width, dest.height};
    SDL_RenderCopyF(renderer_, t, &src, &dst);
  };
  for (size_t index = 0; index < commands_.size(); ++index) {
    const Command& c = commands_[index];
    // A command wholly outside its clip (a neighbouring page mid-swipe) or the area is
    // not drawn at all: SDL's software back end would still blend every triangle of it
    // through a scratch surface the size of its bounds.
    if (bounds_[index].Intersect(area).Empty()) continue;
    if (const PixelRect inside = c.clip.Intersect(area); !(inside == clip)) {
      painter.Flush();
      clip = inside;
      SDL_Rect r{clip.x, clip.y, clip.width, clip.height};
      SDL_RenderSetClipRect(renderer_, &r);
    }
    std::vector<Vector2> pts(points_.begin() + c.first, points_.begin() + c.first + c.count);
    switch (c.kind) {
      case Command::kRoundedRect:
      case Command::kEllipse: {
        // Shapes on whole pixels come from a texture of their size with exactly
        // smoothed edges (cheap to blend on either back end); a square one on whole
        // pixels is a plain filled rectangle, and a rounded one too large to keep is
        // its four corners from a small texture around filled rectangles. Other
        // square ones and large ellipses are triangles.
        bool ellipse = c.kind == Command::kEllipse;
        int x = static_cast<int>(std::lround(c.rect.x)), y = static_cast<int>(std::lround(c.rect.y));
        int w = static_cast<int>(std::lround(c.rect.xMax())) - x, h = static_cast<int>(std::lround(c.rect.yMax())) - y;
        constexpr int kLargest = 1024;
        auto fill = [&](int fx, int fy, int fw, int fh) {
          if (fw <= 0 || fh <= 0) return;
          SDL_Rect r{fx, fy, fw, fh};
          SDL_RenderFillRect(renderer_, &r);
        };
        if (!ellipse && w > 0 && h > 0 && (c.a < 0.5f ? OnWholePixels(c.rect) : w > kLargest || h > kLargest)) {
          const int k = c.a < 0.5f ? 0 : std::min({static_cast<int>(std::ceil(c.a)), w / 2, h / 2});
          SDL_Texture* corners = k > 0 ? Shape(false, 2 * k, 2 * k, c.a, c.color) : nullptr;
          if (k == 0 || corners) {
            painter.Flush();
            SDL_SetRenderDrawColor(renderer_, byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a));
            // An opaque fill is a plain one: blended, the software back end mixes
            // every pixel although nothing shows through.
            const bool opaque = byte(c.color.a) == 255;
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            fill(x + k, y, w - 2 * k, h);
            fill(x, y + k, k, h - 2 * k);
            fill(x + w - k, y + k, k, h - 2 * k);
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            for (int corner = 0; corner < 4 && k > 0; ++corner) {
              const int right = corner & 1, bottom = corner >> 1;
              SDL_Rect src{right * k, bottom * k, k, k}, dst{right ? x + w - k : x, bottom ? y + h - k : y, k, k};
              SDL_RenderCopy(renderer_, corners, &src, &dst);
            }
            break;
          }
        }
        SDL_Texture* t = (ellipse || c.a >= 0.5f) && w > 0 && h > 0 && w <= kLargest && h <= kLargest
                             ? Shape(ellipse, w, h, c.a, c.color)
                             : nullptr;
        if (!t) {
          if (ellipse) painter.FillEllipse(c.rect, c.color);
          else painter.FillRoundedRect(c.rect, c.a, c.color);
          break;
        }
        painter.Flush();
        SDL_Rect dst{x, y, w, h};
        SDL_RenderCopy(renderer_, t, nullptr, &dst);
        break;
      }
      case Command::kPie:
        painter.FillPie(c.rect, c.a, c.b, c.color);
        break;
      case Command::kConvex:
        painter.FillConvex(pts, c.color);
        break;
      case Command::kStroke:
        painter.StrokePolyline(pts, c.a, c.color, c.color2);
        break;
      case Command::kTexture: {
        painter.Flush();
        const auto* sprite = static_cast<const SpriteTexture*>(c.resource);
        SDL_Rect dst;
        if (SDL_Texture* t = prepared(c, dst)) {
          SDL_RenderCopy(renderer_, t, nullptr, &dst);
        } else {
          tint(sprite->texture, c.color);
          copy(sprite->texture, sprite->width, sprite->height, c.source, c.rect);
        }
        break;
      }
      case Command::kSliced: {
        painter.Flush();
        const auto* sprite = static_cast<const SpriteTexture*>(c.resource);
        tint(sprite->texture, c.color);
        // Corners keep their size (shrunk together when the rect is smaller), edges
        // stretch one way, the middle both.
        float tw = static_cast<float>(sprite->width), th = static_cast<float>(sprite->height);
        float l = sprite->border[0], b = sprite->border[1], r = sprite->border[2], t = sprite->border[3];
        float scale = std::min({1.0f, c.rect.width / std::max(1.0f, l + r), c.rect.height / std::max(1.0f, t + b)});
        float dl = l * scale * c.a, dr = r * scale * c.a, dt = t * scale * c.a, db = b * scale * c.a;
        dl = std::min(dl, c.rect.width / 2);
        dr = std::min(dr, c.rect.width / 2);
        dt = std::min(dt, c.rect.height / 2);
        db = std::min(db, c.rect.height / 2);
        float sx[4] = {0, l, tw - r, tw}, sy[4] = {0, t, th - b, th};
        float dx[4] = {c.rect.x, c.rect.x + dl, c.rect.xMax() - dr, c.rect.xMax()};
        float dy[4] = {c.rect.y, c.rect.y + dt, c.rect.yMax() - db, c.rect.yMax()};
        for (int row = 0; row < 3; ++row)
          for (int col = 0; col < 3; ++col) {
            if (sx[col + 1] <= sx[col] || sy[row + 1] <= sy[row] || dx[col + 1] <= dx[col] || dy[row + 1] <= dy[row])
              continue;
            SDL_Rect src{static_cast<int>(sx[col]), static_cast<int>(sy[row]), static_cast<int>(sx[col + 1] - sx[col]),
                         static_cast<int>(sy[row + 1] - sy[row])};
            SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            SDL_RenderCopyF(renderer_, sprite->texture, &src, &dst);
          }
        break;
      }
      case Command::kTexturedQuad: {
        painter.Flush();
        const auto* sprite = static_cast<const SpriteTexture*>(c.resource);
        SDL_Color col{byte(c.color.r), byte(c.color.g), byte(c.color.b), byte(c.color.a)};
        // Corners in order bottom left, top left, top right, bottom right.
        const float u[4] = {0, 0, 1, 1}, v[4] = {1, 0, 0, 1};
        SDL_Vertex vs[4];
        for (int i = 0; i < 4; ++i) vs[i] = {{pts[static_cast<size_t>(i)].x, pts[static_cast<size_t>(i)].y}, col, {u[i], v[i]}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetTextureColorMod(sprite->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(sprite->texture, 255);
        SDL_RenderGeometry(renderer_, sprite->texture, vs, 4, idx, 6);
        break;
      }
      case Command::kLabel: {
        painter.Flush();
        const auto* label = static_cast<const LabelTexture*>(c.resource);
        if (!label->texture) break;
        tint(label->texture, c.color);
        SDL_Rect dst{static_cast<int>(std::lround(c.rect.x)), static_cast<int>(std::lround(c.rect.y)),
                     label->textureWidth, label->textureHeight};
        SDL_RenderCopy(renderer_, label->texture, nullptr, &dst);
        break;
      }
      default:
        break;
    }
  }
  painter.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Finds the nested canvases with their own sorting under `root`, with the alpha and
// clip they inherit, without drawing.
void UiRenderer::Collect(GameObject& root, const State& state, int rootIndex, std::vector<Batch>& batches) {
  bool saved = collecting_;
  collecting_ = true;
  std::vector<Batch> found;
  Walk(root, state, true, found);
  collecting_ = saved;
  for (auto& b : found) {
    b.root = rootIndex;
    batches.push_back(b);
  }
}

void UiRenderer::Walk(GameObject& go, State state, bool batchRoot, std::vector<Batch>& later) {
  if (!go.ActiveSelf()) return;
  const State saved = state;
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Selectable* selectable = nullptr;  // the object's first, enabled or not, as it shades the graphic
  Extras extras;
  for (auto& component : go.Components()) {
    Component* c = component.get();
    const Role role = RoleOf(*c);
    if (role == Role::kSelectable && !selectable && IsAlive(c)) selectable = static_cast<Selectable*>(c);
    if (!Enabled(*c)) continue;
    if (IsGraphic(role)) {
      if (!graphic) graphic = static_cast<Graphic*>(c);
      continue;
    }
    switch (role) {
      case Role::kCanvasGroup: {
        auto* group = static_cast<CanvasGroup*>(c);
        state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
        break;
      }
      case Role::kMask:
        mask = static_cast<Mask*>(c);
        break;
      case Role::kCanvas:
        if (!canvas) canvas = static_cast<Canvas*>(c);
        break;
      default:
        if (!collecting_) extras.Note(c);
    }
  }
  if (!batchRoot)
    if (canvas && canvas->overrideSorting) {
      Batch b;
      b.layer = canvas->EffectiveSortingLayerValue();
      b.order = canvas->EffectiveSortingOrder();
      b.object = &go;
      b.state = saved;  // this object's own group applies when its batch is walked
      later.push_back(b);
      return;
    }
  const WorldTransform world = state.parent.Child(go.GetTransform());
  if (!collecting_) {
    if (graphic && (!mask || mask->showMaskGraphic)) AddGraphic(*graphic, selectable, world, state);
    if (!extras.Empty()) AddExtras(world, extras, state);
  }
  state.parent = world;
  if (mask) {
    if (RectTransform* rt = GetRectTransform(go)) {
      Vector3 w[4];
      rt->GetLocalCorners(w);
      for (auto& p : w) p = world.Apply(p);
      Vector2 c[4];
      for (int i = 0; i < 4; ++i) c[i] = ToOutput(w[i]);
      state.clip = state.clip.Intersect(ToPixels(Bounds(c)));
    }
  }
  if (state.clip.Empty() && !collecting_) return;  // nothing below can show
  for (auto& child : go.Children()) Walk(*child, state, false, later);
}

void UiRenderer::AddGraphic(Graphic& graphic, Selectable* sel, const WorldTransform& world, const State& state) {
  RectTransform* rt = graphic.GetRectTransform();
  if (!rt || state.clip.Empty()) return;
  Vector3 w[4];
  rt->GetLocalCorners(w);
  for (auto& p : w) p = world.Apply(p);
  Vector2 c[4];
  for (int i = 0; i < 4; ++i) c[i] = ToOutput(w[i]);
  Color color = graphic.GetColor();
  color.a *= state.alpha;
  if (sel && sel->Enabled()) {
    if (!sel->IsInteractable()) color.a *= 0.5f;
    else if (sel->IsPointerDown()) color = {color.r * 0.82f, color.g * 0.82f, color.b * 0.82f, color.a};
  }
  const Role role = RoleOf(graphic);
  if (role == Role::kLabel) {
    AddLabel(static_cast<RichTextLabel&>(graphic), c, std::fabs(world.scale.y) * sy_, state.alpha, state);
  } else if (role == Role::kImage) {
    AddImage(static_cast<Image&>(graphic), c, std::fabs(world.scale.x) * sx_, color, state);
  } else if (role == Role::kUiLine) {
    auto* line = static_cast<UILineRenderer*>(&graphic);
    if (color.a <= 0) return;
    Command& cmd = Push(Command::kStroke, state);
    cmd.first = static_cast<uint32_t>(points_.size());
    for (auto& p : line->Points()) points_.push_back(ToOutput(world.Apply({p.x, p.y, 0})));
    if (line->loop && points_.size() - cmd.first > 2) points_.push_back(points_[cmd.first]);
    cmd.count = static_cast<uint32_t>(points_.size()) - cmd.first;
    cmd.a = std::max(1.0f, line->lineThickness * std::fabs(world.scale.x) * sx_);
    cmd.color = cmd.color2 = color;
  } else if (role == Role::kSkeletonGraphic) {
    auto* skeleton = static_cast<SkeletonGraphic*>(&graphic);
    if (color.a <= 0) return;
    Rect r = Bounds(c);
    // One that covers the screen (a curtain, a celebration over the board) is a plain
    // sheet in its own colour: a pulsing rounded shape would bare the screen's edges.
    if (SpansWidth(r)) {
      Command& cmd = Push(Command::kRoundedRect, state);
      cmd.rect = r;
      cmd.color = color;
      return;
    }
    float pulse = 1;
    if (auto entry = skeleton->GetAnimationState().GetCurrent(0); entry && entry->AnimationDuration() > 0)
      pulse = 1 + 0.05f * std::sin(kTwoPi * entry->TrackTime() / entry->AnimationDuration());
    Command& cmd = Push(Command::kRoundedRect, state);
    cmd.rect = {r.x + r.width * (1 - pulse) / 2, r.y + r.height * (1 - pulse) / 2, r.width * pulse, r.height * pulse};
    cmd.a = std::min(r.width, r.height) * 0.25f;
    cmd.color = Times(color, 0.85f);
  }
}

void UiRenderer::AddImage(Image& image, const Vector2 c[4], float pixelsPerUnit, Color color, const State& state) {
  if (color.a <= 0) return;
  Rect r = Bounds(c);
  const SpritePtr& spritePtr = image.GetSprite();
  const SpriteTexture* sprite = spritePtr ? Sprite(spritePtr->name) : nullptr;
  if (!AxisAligned(c)) {
    if (!sprite) {
      AddTurnedShape(c, spritePtr && LooksRound(spritePtr->name), color, state);
      return;
    }
    Command& cmd = Push(Command::kTexturedQuad, state);
    cmd.first = static_cast<uint32_t>(points_.size());
    cmd.count = 4;
    points_.insert(points_.end(), c, c + 4);
    cmd.color = color;
    cmd.resource = sprite;
    return;
  }
  Rect source{0, 0, 1, 1};
  if (image.type == Image::Type::Filled && image.FillAmount() < 1) {
    float f = image.FillAmount();
    switch (image.fillMethod) {
      case Image::FillMethod::Horizontal:
        if (image.fillOrigin == 1) {
          r.x += r.width * (1 - f);
          source.x = 1 - f;
        }
        r.width *= f;
        source.width = f;
        break;
      case Image::FillMethod::Vertical:
        if (image.fillOrigin != 1) {  // origin at the bottom
          r.y += r.height * (1 - f);
          source.y = 1 - f;
        }
        r.height *= f;
        source.height = f;
        break;
      default: {
        Command& cmd = Push(Command::kPie, state);
        cmd.rect = r;
        cmd.a = image.fillClockwise ? 0 : 360 * (1 - f);
        cmd.b = 360 * f;
        cmd.color = color;
        return;
      }
    }
    if (r.width <= 0 || r.height <= 0) return;
  }
  if (sprite) {
    bool sliced = image.type == Image::Type::Sliced &&
                  (spritePtr->border.left > 0 || spritePtr->border.right > 0 || spritePtr->border.top > 0 ||
                   spritePtr->border.bottom > 0);
    if (sliced) {
      auto* s = const_cast<SpriteTexture*>(sprite);
      s->border[0] = spritePtr->border.left;
      s->border[1] = spritePtr->border.bottom;
      s->border[2] = spritePtr->border.right;
      s->border[3] = spritePtr->border.top;
    }
    Command& cmd = Push(sliced ? Command::kSliced : Command::kTexture, state);
    cmd.rect = r;
    cmd.source = source;
    cmd.color = color;
    cmd.resource = sprite;
    // Border pixels to output pixels: the sprite's pixels per unit against the canvas's.
    cmd.a = sliced ? pixelsPerUnit * 100.0f / std::max(1.0f, spritePtr->pixelsPerUnit) : 0;
    return;
  }
  if (spritePtr && LooksRound(spritePtr->name)) {
    Command& cmd = Push(Command::kEllipse, state);
    cmd.rect = r;
    cmd.color = color;
    return;
  }
  float radius = std::min({r.width, r.height}) * 0.16f;
  radius = std::min(radius, 28.0f * sx_);
  // What spans the whole screen (backgrounds, dimmers) keeps square corners.
  if (SpansWidth(r)) radius = 0;
  Command& cmd = Push(Command::kRoundedRect, state);
  cmd.rect = r;
  cmd.a = radius;
  cmd.color = color;
}

// A flat shape turned off the axes keeps the look it has upright: a disc stays a disc
// (drawn upright, as turning does not change it), a panel keeps its rounded corners,
// traced as one convex outline in the turned frame.
void UiRenderer::AddTurnedShape(const Vector2 c[4], bool round, Color color, const State& state) {
  // Corners run bottom-left, top-left, top-right, bottom-right.
  const Vector2 across = c[3] - c[0], up = c[1] - c[0];
  const float width = across.Magnitude(), height = up.Magnitude();
  if (width <= 0 || height <= 0) return;
  const Vector2 middle{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  if (round) {
    Command& cmd = Push(Command::kEllipse, state);
    cmd.rect = {middle.x - width / 2, middle.y - height / 2, width, height};
    cmd.color = color;
    return;
  }
  const Vector2 ax = across / width, ay = up / height;
  const float radius = std::min(std::min(width, height) * 0.16f, 28.0f * sx_);
  constexpr int kArcSteps = 6;
  Command& cmd = Push(Command::kConvex, state);
  cmd.first = static_cast<uint32_t>(points_.size());
  const float sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
  for (int quadrant = 0; quadrant < 4; ++quadrant) {
    const float cx = sx[quadrant] * (width / 2 - radius), cy = sy[quadrant] * (height / 2 - radius);
    for (int step = 0; step <= kArcSteps; ++step) {
      const float angle = (quadrant + static_cast<float>(step) / kArcSteps) * kTwoPi / 4;
      const float lx = cx + radius * std::cos(angle), ly = cy + radius * std::sin(angle);
      points_.push_back(middle + ax * lx + ay * ly);
    }
  }
  cmd.count = static_cast<uint32_t>(points_.size()) - cmd.first;
  cmd.color = color;
}

void UiRenderer::AddLabel(RichTextLabel& label, const Vector2 c[4], float ppu, float alpha, const State& state) {
  if (alpha <= 0 || label.GetText().empty() || !text_->Available()) return;
  Color color = label.GetColor();
  if (const auto& g = label.ColorGradientPreset()) {
    color = {color.r * (g->topLeft.r + g->bottomRight.r) / 2, color.g * (g->topLeft.g + g->bottomRight.g) / 2,
             color.b * (g->topLeft.b + g->bottomRight.b) / 2, color.a};
  }
  Rect box = Bounds(c);
  int width = static_cast<int>(std::lround(box.width));
  auto& slot = labels_[label.InstanceId()];
  if (!slot) slot = std::make_unique<LabelTexture>();
  LabelTexture& entry = *slot;
  entry.lastUsed = frame_;
  bool same = entry.version != 0 && entry.text == label.GetText() && entry.richText == label.richText &&
              entry.fontSize == label.FontSize() && entry.pixelsPerUnit == ppu && entry.width == width &&
              entry.style == label.FontStyle() && entry.alignment == label.Alignment() &&
              (!entry.baked || entry.color == color);
  if (!same) {
    FontStyles style = label.FontStyle();
    std::string text = label.GetText();
    if (HasStyle(style, FontStyles::UpperCase)) text = Text::ToUpper(text);
    else if (HasStyle(style, FontStyles::LowerCase)) text = Text::ToLower(text);
    auto runs = RichTextRuns::Parse(text, label.richText, color, label.FontSize(), HasStyle(style, FontStyles::Bold),
                                    HasStyle(style, FontStyles::Italic));
    // One colour for the whole text: white glyphs, tinted when drawn, so a fade or
    // a colour change needs no new texture.
    bool oneColour = std::all_of(runs.begin(), runs.end(), [&](const TextRun& r) { return r.color == color; });
    entry.text = label.GetText();
    entry.richText = label.richText;
    entry.fontSize = label.FontSize();
    entry.pixelsPerUnit = ppu;
    entry.width = width;
    entry.style = style;
    entry.alignment = label.Alignment();
    entry.color = color;
    entry.baked = !oneColour;
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    entry.textureWidth = entry.textureHeight = 0;
    if (SDL_Surface* block = text_->Render(runs, box.width, ppu, label.Alignment(), oneColour)) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, block);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.textureWidth = block->w;
        entry.textureHeight = block->h;
      }
      SDL_FreeSurface(block);
    }
    static uint64_t versions = 0;
    entry.version = ++versions;
    ++labelRenders_;
  }
  if (!entry.texture) return;
  int column = static_cast<int>(entry.alignment) % 3;  // left, centre, right
  int row = static_cast<int>(entry.alignment) / 3;     // top, middle, bottom
  float tw = static_cast<float>(entry.textureWidth), th = static_cast<float>(entry.textureHeight);
  Command& cmd = Push(Command::kLabel, state);
  cmd.rect = {column == 0 ? box.x : column == 1 ? box.x + (box.width - tw) / 2 : box.xMax() - tw,
              row == 0 ? box.y : row == 1 ? box.y + (box.height - th) / 2 : box.yMax() - th, tw, th};
  cmd.color = entry.baked ? Color{1, 1, 1, alpha} : Color{color.r, color.g, color.b, color.a * alpha};
  cmd.resource = &entry;
  cmd.version = entry.version;
}

void UiRenderer::Extras::Note(Component* c) {
  switch (RoleOf(*c)) {
    case Role::kLine:
      lines.push_back(static_cast<LineRenderer*>(c));
      break;
    case Role::kParticles:
      particles.push_back(static_cast<ParticleSystem*>(c));
      break;
    case Role::kSkeleton:
      skeletons.push_back(static_cast<SkeletonAnimation*>(c));
      break;
    default:
      break;
  }
}

void UiRenderer::AddExtras(const WorldTransform& world, const Extras& extras, const State& state) {
  for (auto* line : extras.lines) {
    if (line->PositionCount() == 0) continue;
    Command& cmd = Push(Command::kStroke, state);
    cmd.first = static_cast<uint32_t>(points_.size());
    for (auto& p : line->Positions()) points_.push_back(ToOutput(line->useWorldSpace ? p : world.Apply(p)));
    if (line->loop && points_.size() - cmd.first > 2) points_.push_back(points_[cmd.first]);
    cmd.count = static_cast<uint32_t>(points_.size()) - cmd.first;
    float scale = line->useWorldSpace ? 1.0f : std::fabs(world.scale.x);
    cmd.a = std::max(3.0f, std::max(line->startWidth, line->endWidth) * scale * sx_);
    cmd.color = Times(line->startColor, state.alpha);
    cmd.color2 = Times(line->endColor, state.alpha);
  }
  Vector2 at = ToOutput(world.position);
  for (auto* ps : extras.particles) {
    auto colors = ps->ParticleColors();
    float dot = std::clamp(ps->main.startSize * 6 * sx_, 2.0f, 20.0f);
    for (size_t i = 0; i < colors.size(); ++i) {
      float angle = static_cast<float>(i) * 2.39996f + ps->PlaybackTime() * 1.5f;
      float radius = 14 * sx_ * std::sqrt(static_cast<float>(i + 1));
      Vector2 p{at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)};
      Command& cmd = Push(Command::kEllipse, state);
      cmd.rect = {p.x - dot / 2, p.y - dot / 2, dot, dot};
      cmd.color = Times(colors[i], 0.85f * state.alpha);
    }
  }
  for (auto* sk : extras.skeletons) {
    float pulse = 1;
    if (auto entry = sk->GetAnimationState().GetCurrent(0); entry && entry->AnimationDuration() > 0)
      pulse = 1 + 0.15f * std::sin(kTwoPi * entry->TrackTime() / entry->AnimationDuration());
    float r = 30 * sx_ * pulse;
    Command& cmd = Push(Command::kEllipse, state);
    cmd.rect = {at.x - r, at.y - r, 2 * r, 2 * r};
    cmd.color = Color{1, 1, 1, 0.7f * state.alpha};
  }
}

}  // namespace kiln
