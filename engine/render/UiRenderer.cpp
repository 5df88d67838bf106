#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SkeletonAnimation.h"
#include "engine/media/SkeletonGraphic.h"
#include "engine/render/BoundingRect.h"
#include "engine/render/PngFile.h"
#include "engine/render/Rasterizer.h"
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

struct UiRenderer::State {
  float alpha = 1;
  PixelRect clip;
};

struct UiRenderer::Batch {
  int layer = 0, order = 0, root = 0, seq = 0;
  Ref<GameObject> object;
  State state;
  bool world = false;  // a renderer outside every canvas: draws that component alone
  Ref<Component> component;
};

namespace {

constexpr float kTwoPi = 6.2831853f;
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

bool UnderCanvas(const GameObject& go) {
  for (const GameObject* o = &go; o; o = o->Parent())
    if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return true;
  return false;
}

template <class T>
void CollectAll(GameObject& go, std::vector<T*>& out) {
  if (!go.ActiveSelf()) return;
  for (auto* t : go.GetComponents<T>())
    if (Enabled(*t)) out.push_back(t);
  for (auto& child : go.Children()) CollectAll(*child, out);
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

UiRenderer::UiRenderer() : text_(std::make_unique<TextRenderer>()) {}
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
  return r.x <= 0.5f && r.xMax() >= static_cast<float>(target_->Width()) - 0.5f;
}

Vector2 UiRenderer::ToBuffer(Vector3 world) const { return {world.x * sx_, (screenHeight_ - world.y) * sy_}; }

const PixelBuffer* UiRenderer::Texture(const std::string& name) {
  if (name.empty()) return nullptr;
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    std::optional<PixelBuffer> loaded;
    if (auto bytes = Resources::LoadBytes(name + ".png")) loaded = PngFile::Decode(*bytes, "sprite " + name);
    it = textures_.emplace(name, std::move(loaded)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void UiRenderer::Render(PixelBuffer& target) {
  target_ = &target;
  target.ResetClip();
  target.Clear(background);
  float sw = static_cast<float>(std::max(1, Screen::Width())), sh = static_cast<float>(std::max(1, Screen::Height()));
  sx_ = static_cast<float>(target.Width()) / sw;
  sy_ = static_cast<float>(target.Height()) / sh;
  screenHeight_ = sh;

  std::vector<Batch> batches;
  State whole{1, target.Clip()};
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
    if (parent) b.state.alpha = CanvasGroup::EffectiveAlpha(*parent);
    batches.push_back(b);
  }
  // Lines, effects and skeletons that no canvas holds.
  std::vector<Component*> world;
  for (GameObject* r : AllRoots()) {
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    std::vector<SkeletonAnimation*> skeletons;
    CollectAll(*r, lines);
    CollectAll(*r, particles);
    CollectAll(*r, skeletons);
    for (auto* l : lines)
      if (!UnderCanvas(l->GetGameObject())) {
        Batch b;
        b.layer = SortingLayer::GetLayerValueFromName(l->sortingLayerName);
        b.order = l->sortingOrder;
        b.root = kWorldRoot;
        b.world = true;
        b.component = l;
        b.state = whole;
        batches.push_back(b);
      }
    world.insert(world.end(), particles.begin(), particles.end());
    world.insert(world.end(), skeletons.begin(), skeletons.end());
  }
  for (Component* c : world)
    if (!UnderCanvas(c->GetGameObject())) {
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
    // Drawing happens below in sorted order; this pass only discovers nested batches.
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
      if (Component* c = b.component.Get()) DrawExtras(c->GetGameObject(), b.state);
      continue;
    }
    GameObject* go = b.object.Get();
    if (!go) continue;
    std::vector<Batch> ignored;
    Walk(*go, b.state, true, ignored);
  }
  target.ResetClip();
  target_ = nullptr;
}

// Finds the nested canvases with their own sorting under `root`, with the alpha and
// clip they inherit, without drawing.
void UiRenderer::Collect(GameObject& root, const State& state, int rootIndex, std::vector<Batch>& batches) {
  PixelBuffer* saved = target_;
  target_ = nullptr;
  std::vector<Batch> found;
  Walk(root, state, true, found);
  target_ = saved;
  for (auto& b : found) {
    b.root = rootIndex;
    batches.push_back(b);
  }
}

void UiRenderer::Walk(GameObject& go, State state, bool batchRoot, std::vector<Batch>& later) {
  if (!go.ActiveSelf()) return;
  if (!batchRoot)
    if (auto* canvas = go.GetComponent<Canvas>(); canvas && Enabled(*canvas) && canvas->overrideSorting) {
      Batch b;
      b.layer = canvas->EffectiveSortingLayerValue();
      b.order = canvas->EffectiveSortingOrder();
      b.object = &go;
      b.state = state;  // this object's own group applies when its batch is walked
      later.push_back(b);
      return;
    }
  Mask* mask = nullptr;
  Graphic* graphic = nullptr;
  for (auto& component : go.Components()) {
    Component* c = component.get();
    if (!Enabled(*c)) continue;
    if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
      state.alpha = g->ignoreParentGroups ? g->alpha : state.alpha * g->alpha;
    } else if (auto* m = dynamic_cast<Mask*>(c)) {
      mask = m;
    } else if (!graphic) {
      graphic = dynamic_cast<Graphic*>(c);
    }
  }
  if (target_) {
    if (graphic && (!mask || mask->showMaskGraphic)) DrawGraphic(*graphic, state);
    DrawExtras(go, state);
  }
  if (mask) {
    if (RectTransform* rt = GetRectTransform(go)) {
      Vector3 w[4];
      rt->GetWorldCorners(w);
      Vector2 c[4];
      for (int i = 0; i < 4; ++i) c[i] = ToBuffer(w[i]);
      state.clip = state.clip.Intersect(ToPixels(Bounds(c)));
    }
  }
  for (auto& child : go.Children()) Walk(*child, state, false, later);
}

void UiRenderer::DrawGraphic(Graphic& graphic, const State& state) {
  RectTransform* rt = graphic.GetRectTransform();
  if (!rt || state.clip.Empty()) return;
  Vector3 w[4];
  rt->GetWorldCorners(w);
  Vector2 c[4];
  for (int i = 0; i < 4; ++i) c[i] = ToBuffer(w[i]);
  target_->SetClip(state.clip);
  Color color = graphic.GetColor();
  color.a *= state.alpha;
  if (auto* sel = graphic.GetComponent<Selectable>(); sel && sel->Enabled()) {
    if (!sel->IsInteractable()) color.a *= 0.5f;
    else if (sel->IsPointerDown()) color = {color.r * 0.82f, color.g * 0.82f, color.b * 0.82f, color.a};
  }
  if (auto* label = dynamic_cast<RichTextLabel*>(&graphic)) {
    DrawLabel(*label, c, state.alpha);
  } else if (auto* image = dynamic_cast<Image*>(&graphic)) {
    DrawImage(*image, c, color);
  } else if (auto* line = dynamic_cast<UILineRenderer*>(&graphic)) {
    std::vector<Vector2> pts;
    for (auto& p : line->Points()) pts.push_back(ToBuffer(rt->TransformPoint({p.x, p.y, 0})));
    if (line->loop && pts.size() > 2) pts.push_back(pts.front());
    float width = std::max(1.0f, line->lineThickness * std::fabs(rt->LossyScale().x) * sx_);
    Rasterizer(*target_).StrokePolyline(pts, width, color, color);
  } else if (auto* skeleton = dynamic_cast<SkeletonGraphic*>(&graphic)) {
    Rect r = Bounds(c);
    // One that covers the screen (a curtain, a celebration over the board) is a plain
    // sheet in its own colour: a pulsing rounded shape would bare the screen's edges.
    if (SpansWidth(r)) {
      Rasterizer(*target_).FillRoundedRect(r, 0, color);
      return;
    }
    float pulse = 1;
    if (auto entry = skeleton->GetAnimationState().GetCurrent(0); entry && entry->AnimationDuration() > 0)
      pulse = 1 + 0.05f * std::sin(kTwoPi * entry->TrackTime() / entry->AnimationDuration());
    Rect scaled{r.x + r.width * (1 - pulse) / 2, r.y + r.height * (1 - pulse) / 2, r.width * pulse, r.height * pulse};
    Rasterizer(*target_).FillRoundedRect(scaled, std::min(r.width, r.height) * 0.25f, Times(color, 0.85f));
  }
}

void UiRenderer::DrawImage(Image& image, const Vector2 c[4], Color color) {
  if (color.a <= 0) return;
  Rasterizer raster(*target_);
  Rect r = Bounds(c);
  const SpritePtr& sprite = image.GetSprite();
  if (!AxisAligned(c)) {
    raster.FillConvex({c[0], c[1], c[2], c[3]}, color);
    return;
  }
  if (image.type == Image::Type::Filled && image.FillAmount() < 1) {
    float f = image.FillAmount();
    switch (image.fillMethod) {
      case Image::FillMethod::Horizontal:
        if (image.fillOrigin == 1) r.x += r.width * (1 - f);
        r.width *= f;
        break;
      case Image::FillMethod::Vertical:
        if (image.fillOrigin != 1) r.y += r.height * (1 - f);  // origin at the bottom
        r.height *= f;
        break;
      default:
        if (image.fillClockwise) raster.FillPie(r, 0, 360 * f, color);
        else raster.FillPie(r, 360 * (1 - f), 360 * f, color);
        return;
    }
  }
  if (sprite) {
    if (const PixelBuffer* tex = Texture(sprite->name)) {
      raster.DrawTexture(*tex, r, color);
      return;
    }
    if (LooksRound(sprite->name)) {
      raster.FillEllipse(r, color);
      return;
    }
  }
  float radius = std::min({r.width, r.height}) * 0.16f;
  radius = std::min(radius, 28.0f * sx_);
  // What spans the whole screen (backgrounds, dimmers) keeps square corners.
  if (SpansWidth(r)) radius = 0;
  raster.FillRoundedRect(r, radius, color);
}

void UiRenderer::DrawLabel(RichTextLabel& label, const Vector2 c[4], float alpha) {
  Color color = label.GetColor();
  if (const auto& g = label.ColorGradientPreset()) {
    color = {color.r * (g->topLeft.r + g->bottomRight.r) / 2, color.g * (g->topLeft.g + g->bottomRight.g) / 2,
             color.b * (g->topLeft.b + g->bottomRight.b) / 2, color.a};
  }
  FontStyles style = label.FontStyle();
  std::string text = label.GetText();
  if (HasStyle(style, FontStyles::UpperCase)) text = Text::ToUpper(text);
  else if (HasStyle(style, FontStyles::LowerCase)) text = Text::ToLower(text);
  auto runs = RichTextRuns::Parse(text, label.richText, color, label.FontSize(), HasStyle(style, FontStyles::Bold),
                                  HasStyle(style, FontStyles::Italic));
  RectTransform* rt = label.GetRectTransform();
  float ppu = std::fabs(rt->LossyScale().y) * sy_;
  text_->Draw(*target_, runs, Bounds(c), ppu, label.Alignment(), alpha);
}

void UiRenderer::DrawExtras(GameObject& go, const State& state) {
  if (!target_) return;
  target_->SetClip(state.clip);
  Rasterizer raster(*target_);
  Transform& t = go.GetTransform();
  for (auto* line : go.GetComponents<LineRenderer>()) {
    if (!Enabled(*line) || line->PositionCount() == 0) continue;
    std::vector<Vector2> pts;
    for (auto& p : line->Positions()) pts.push_back(ToBuffer(line->useWorldSpace ? p : t.TransformPoint(p)));
    if (line->loop && pts.size() > 2) pts.push_back(pts.front());
    float scale = line->useWorldSpace ? 1.0f : std::fabs(t.LossyScale().x);
    float width = std::max(3.0f, std::max(line->startWidth, line->endWidth) * scale * sx_);
    raster.StrokePolyline(pts, width, Times(line->startColor, state.alpha), Times(line->endColor, state.alpha));
  }
  Vector2 at = ToBuffer(t.Position());
  for (auto* ps : go.GetComponents<ParticleSystem>()) {
    if (!Enabled(*ps)) continue;
    auto colors = ps->ParticleColors();
    float dot = std::clamp(ps->main.startSize * 6 * sx_, 2.0f, 20.0f);
    for (size_t i = 0; i < colors.size(); ++i) {
      float angle = static_cast<float>(i) * 2.39996f + ps->PlaybackTime() * 1.5f;
      float radius = 14 * sx_ * std::sqrt(static_cast<float>(i + 1));
      Vector2 p{at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)};
      raster.FillEllipse({p.x - dot / 2, p.y - dot / 2, dot, dot}, Times(colors[i], 0.85f * state.alpha));
    }
  }
  for (auto* sk : go.GetComponents<SkeletonAnimation>()) {
    if (!Enabled(*sk)) continue;
    float pulse = 1;
    if (auto entry = sk->GetAnimationState().GetCurrent(0); entry && entry->AnimationDuration() > 0)
      pulse = 1 + 0.15f * std::sin(kTwoPi * entry->TrackTime() / entry->AnimationDuration());
    float r = 30 * sx_ * pulse;
    raster.FillEllipse({at.x - r, at.y - r, 2 * r, 2 * r}, Color{1, 1, 1, 0.7f * state.alpha});
  }
}

}  // namespace kiln
