/*
 * Answers hierarchy questions from the owning game object and works out world values from local
 * ones. Only local position, rotation and scale are stored; each world getter climbs the parent
 * chain on every call, so a moved parent shows at once and deep chains cost more. The hierarchy
 * calls from SetParent to Find need gameObject_ to be set.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace kiln {

// The name lives in the game object; without one the getter falls back to the base class and
// SetName does nothing.
const std::string& Transform::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

void Transform::SetName(std::string name) {
  if (gameObject_) gameObject_->SetName(std::move(name));
}

Transform* Transform::Parent() const {
  GameObject* p = gameObject_ ? gameObject_->Parent() : nullptr;
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject_->SetParent(parent, worldPositionStays);
}

int Transform::ChildCount() const { return static_cast<int>(gameObject_->Children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& children = gameObject_->Children();
  if (index < 0 || index >= static_cast<int>(children.size())) {
    Log::Error("[Transform] child index out of range: " + std::to_string(index));
    return nullptr;
  }
  return &children[index]->GetTransform();
}

int Transform::GetSiblingIndex() const {
  GameObject* p = gameObject_->Parent();
  if (!p) {
    auto* scene = gameObject_->GetScene();
    if (!scene) return 0;
    // Roots have no parent list to search, so their index comes from the scene's order.
    auto roots = scene->Roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject_) return static_cast<int>(i);
    return 0;
  }
  auto& c = p->children_;
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i].get() == gameObject_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* p = gameObject_->Parent();
  if (!p) return;  // root order is the scene's; the game only orders children
  auto& c = p->children_;
  int from = GetSiblingIndex();
  if (index < 0) index = 0;
  if (index >= static_cast<int>(c.size())) index = static_cast<int>(c.size()) - 1;
  if (from == index) return;
  // Moved out before the erase, which would otherwise delete the object. The index is the final
  // place: moving A to 2 in A, B, C, D leaves B, C, D and then gives B, C, A, D.
  auto item = std::move(c[from]);
  c.erase(c.begin() + from);
  c.insert(c.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
  if (GameObject* p = gameObject_->Parent()) SetSiblingIndex(static_cast<int>(p->children_.size()) - 1);
}

Transform* Transform::Find(std::string_view name) const {
  for (auto& c : gameObject_->Children())
    if (c->Name() == name) return &c->GetTransform();
  return nullptr;
}

Vector3 Transform::Position() const {
  Transform* p = Parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = Parent();
  // The inverse of what Position does, so reading it back gives the same point unless a parent
  // scale is 0 on some axis.
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  Transform* p = Parent();
  return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  Transform* p = Parent();
  // Cancels the parent's rotation on the left, the side on which Rotation applies it.
  localRotation_ = p ? p->Rotation().Inverse() * world : world;
}

// Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale it is
// only approximate.
Vector3 Transform::LossyScale() const {
  Transform* p = Parent();
  return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move: at position (10, 0, 0) with scale 2 and no rotation, (1, 0, 0)
  // becomes (12, 0, 0).
  return Rotation() * Vector3::Scale(LossyScale(), local) + Position();
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 s = LossyScale();
  // Undoes TransformPoint in reverse order: 12 - 10 = 2, then 2 / 2 = 1. An axis with scale 0
  // gives 0 instead of dividing by it.
  Vector3 v = Rotation().Inverse() * (world - Position());
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

// Leaves gameObject_ alone, so the copy keeps its own place in the hierarchy.
void Transform::CopyFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
}

}  // namespace kiln
