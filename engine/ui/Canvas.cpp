/*
 * Sizes a root screen-space canvas to the screen and finds the canvas that decides its sorting.
 * Fitting runs on enable, in each Update and on each scale change, so a resized screen is picked
 * up by the next update. The hierarchy queries climb the parents on each call and cache nothing.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"

namespace kiln {

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }
void Canvas::SetSortingLayerName(const std::string& name) { sortingLayerId_ = SortingLayer::NameToID(name); }

bool Canvas::IsRootCanvas() const {
  GameObject* p = GetGameObject().Parent();
  // The search starts at the parent so that this canvas cannot find itself.
  return !p || !p->GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* p = GetGameObject().Parent(); p; p = p->Parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

const Canvas& Canvas::SortingCanvas() const {
  const Canvas* c = this;
  while (!c->overrideSorting) {
    GameObject* p = c->GetGameObject().Parent();
    Canvas* above = p ? p->GetComponentInParent<Canvas>() : nullptr;
    if (!above) break;
    c = above;
  }
  return *c;
}

int Canvas::EffectiveSortingLayerValue() const {
  return SortingLayer::GetLayerValueFromID(SortingCanvas().sortingLayerId_);
}

void Canvas::SetScaleFactor(float scale) {
  // The negated test also turns NaN into 1; FitToScreen divides by this value.
  if (!(scale > 0)) scale = 1;
  scaleFactor_ = scale;
  FitToScreen();
}

RectTransform* Canvas::GetRectTransform() const { return kiln::GetRectTransform(GetGameObject()); }

void Canvas::FitToScreen() {
  if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  RectTransform* rt = GetRectTransform();
  if (!rt) return;
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  // On a 1920 by 1080 screen with scale 2 the rect is 960 by 540, and the local scale of 2 below
  // brings it back to 1920 by 1080.
  Vector2 size{w / scaleFactor_, h / scaleFactor_};
  if (rt->AnchorMin() != Vector2::Zero()) rt->SetAnchorMin(Vector2::Zero());
  if (rt->AnchorMax() != Vector2::Zero()) rt->SetAnchorMax(Vector2::Zero());
  if (rt->Pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
  rt->SetLocalRotation(Quaternion::Identity());
  rt->SetSizeDelta(size);
  // With a centred pivot, half the screen size puts the bottom left corner at the origin.
  if (rt->LocalPosition() != Vector3{w / 2, h / 2, 0}) rt->SetLocalPosition({w / 2, h / 2, 0});
}

void Canvas::OnEnable() { FitToScreen(); }
void Canvas::Update() { FitToScreen(); }

}  // namespace kiln
