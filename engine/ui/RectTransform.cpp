/*
 * Converts between the stored local position and a position measured from the anchors, and keeps
 * child rects attached when a parent's rect changes. The link between the two is a cached
 * reference point: reading the anchored position subtracts it, and Reanchor recomputes it and
 * writes the local position back. Setters that alter the rect therefore read the anchored position
 * first, change their fields, reanchor, and then pass the change down through RectChanged. Sizes
 * are not stored but worked out from the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace kiln {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Rect RectTransform::ParentRect() const {
  const Transform* p = Parent();
  if (p && p->IsRect()) return static_cast<const RectTransform*>(p)->GetRect();
  return Rect{};
}

// In a parent spanning -100 to 100, anchors at 0.25 and 0.75 lie at -50 and 50; a pivot of 1 puts
// the reference at 50, a pivot of 0 at -50.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  Vector2 origin{parent.x, parent.y};
  Vector2 size{parent.width, parent.height};
  Vector2 aMin = origin + Mul(size, anchorMin_);
  Vector2 aMax = origin + Mul(size, anchorMax_);
  return aMin + Mul(aMax - aMin, pivot_);
}

// Only a different parent id refreshes the cache; a parent that merely changed size does not.
// ChildrenFollow needs that: it can still read the anchored position against the old rect.
Vector2 RectTransform::CachedReference() const {
  Transform* p = Parent();
  long long id = p ? p->InstanceId() : 0;
  if (id != referenceParent_) {
    reference_ = AnchorReference(ParentRect());
    referenceParent_ = id;
  }
  return reference_;
}

void RectTransform::Reanchor(Vector2 anchoredPosition) {
  Transform* p = Parent();
  reference_ = AnchorReference(ParentRect());
  referenceParent_ = p ? p->InstanceId() : 0;
  Vector3 local = LocalPosition();
  SetLocalPosition({reference_.x + anchoredPosition.x, reference_.y + anchoredPosition.y, local.z});
}

void RectTransform::RectChanged() {
  ++version_;
  ChildrenFollow();
}

// Goes down through direct rect children; a child with a plain transform ends the recursion on its
// branch.
void RectTransform::ChildrenFollow() {
  for (auto& child : GetGameObject().Children())
    if (auto* rt = dynamic_cast<RectTransform*>(&child->GetTransform())) {
      // The argument is evaluated against the old reference before Reanchor replaces it, which is
      // what keeps the anchored position across the parent's change.
      rt->Reanchor(rt->AnchoredPosition());
      rt->RectChanged();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
  // Read before the anchor changes: if the cache is out of date, a later read would measure from
  // the new anchor and lose the old position.
  Vector2 ap = AnchoredPosition();
  anchorMin_ = v;
  Reanchor(ap);
  RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Vector2 ap = AnchoredPosition();
  anchorMax_ = v;
  Reanchor(ap);
  RectChanged();
}

void RectTransform::SetPivot(Vector2 v) {
  Vector2 ap = AnchoredPosition();
  pivot_ = v;
  Reanchor(ap);
  RectChanged();
}

// The local position stays, so the rect grows or shrinks around its pivot. An equal value returns
// early and leaves the version and the children alone.
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  RectChanged();
}

Vector2 RectTransform::AnchoredPosition() const { return LocalPosition().XY() - CachedReference(); }

void RectTransform::SetAnchoredPosition(Vector2 v) { Reanchor(v); }

Vector3 RectTransform::AnchoredPosition3D() const {
  Vector2 ap = AnchoredPosition();
  return {ap.x, ap.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Reanchor(v.XY());
  Vector3 local = LocalPosition();
  SetLocalPosition({local.x, local.y, v.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Mul(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size delta
// 100 and position 0, the offset is -50; setting -30 gives size delta 80 and position 10, so the
// upper offset remains 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - OffsetMin();
  Vector2 ap = AnchoredPosition() + Mul(offset, Vector2::One() - pivot_);
  sizeDelta_ -= offset;
  Reanchor(ap);
  RectChanged();
}

// The mirror of SetOffsetMin: the position moves by the pivot's share of the change, which holds
// the lower-left corner still.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  Vector2 ap = AnchoredPosition() + Mul(offset, pivot_);
  sizeDelta_ += offset;
  Reanchor(ap);
  RectChanged();
}

Vector2 RectTransform::Size() const {
  Rect p = ParentRect();
  Vector2 span = anchorMax_ - anchorMin_;
  return Vector2{p.width * span.x, p.height * span.y} + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  Vector2 s = Size();
  return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = axis == Axis::Horizontal ? 0 : 1;
  Rect p = ParentRect();
  float parentSize = a == 0 ? p.width : p.height;
  Vector2 sd = sizeDelta_;
  // The size delta is what the anchor span does not supply: for a size of 300 in a parent 400 wide
  // with anchors 0 and 1, it becomes -100.
  At(sd, a) = size - parentSize * (At(anchorMax_, a) - At(anchorMin_, a));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vector2 ap = AnchoredPosition();
  At(anchorMin_, a) = anchor;
  At(anchorMax_, a) = anchor;
  At(sizeDelta_, a) = size;
  // Inset and size are turned into a pivot position. With inset 10, size 40 and pivot 0.5, the
  // left edge gives 10 + 20 = 30 and the top edge -10 - 20 = -30, as y points up. The other axis
  // keeps its value.
  At(ap, a) = end ? -inset - size * (1 - At(pivot_, a)) : inset + size * At(pivot_, a);
  Reanchor(ap);
  RectChanged();
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  Rect r = GetRect();
  out[0] = {r.x, r.y, 0};
  out[1] = {r.x, r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
    anchorMin_ = o->anchorMin_;
    anchorMax_ = o->anchorMax_;
    pivot_ = o->pivot_;
    sizeDelta_ = o->sizeDelta_;
  }
  // The copied anchors make the cached reference invalid; -1 matches neither a parent's id nor the
  // 0 used for no parent, so the next read recomputes it.
  referenceParent_ = -1;
}

RectTransform* CreateUIObject(const std::string& name, Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchoredPosition(Vector2::Zero());
  return rt;
}

// Both offsets are needed, as changing anchors keeps the size delta: from the default 100 the
// first call leaves 50 and the second 0.
void StretchToParent(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

RectTransform* CreateStretchedUIObject(const std::string& name, Transform* parent) {
  RectTransform* rect = CreateUIObject(name, parent);
  StretchToParent(*rect);
  return rect;
}

RectTransform* CreateAnchoredUIObject(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size,
                                      Vector2 position) {
  RectTransform* rect = CreateUIObject(name, parent);
  // Equal anchors span nothing, so the size delta set below is the full size whatever the parent
  // measures.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* GetRectTransform(const GameObject& object) {
  Transform& t = object.GetTransform();
  return t.IsRect() ? static_cast<RectTransform*>(&t) : nullptr;
}

}  // namespace kiln
