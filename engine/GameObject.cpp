/*
 * Maintains the tree of objects and runs component callbacks when an object's effective active
 * state changes. Ownership is a place in a list, either the scene's roots or the parent's
 * children, and re-parenting moves the owning pointer from one to the other. Scene and asset state
 * are read from the root, so those queries climb the parent links. SetActive and SetParent compare
 * the effective state before and after the change and start an activation walk only when it
 * differs. Callbacks may destroy or switch objects, so the walk holds handles and tests them
 * again.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

namespace kiln {

GameObject::GameObject(std::string name) {
  name_ = std::move(name);
  AttachTransform(std::make_unique<Transform>());
}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))), parent);
}

// Links the object into its owner's list but runs no callbacks. The raw pointer is taken first
// because the move empties the owning one.
GameObject* GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject* raw = object.get();
  if (parent) {
    GameObject& p = parent->GetGameObject();
    raw->parent_ = &p;
    raw->scene_ = nullptr;
    p.children_.push_back(std::move(object));
  } else {
    Scene* scene = Engine::Current().Scenes().ActiveScene();
    raw->parent_ = nullptr;
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
  }
  return raw;
}

Transform* GameObject::AttachTransform(std::unique_ptr<Transform> transform) {
  transform->gameObject_ = this;
  transform_ = std::move(transform);
  return transform_.get();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  // Attaching destroys the old transform, so its values are copied first. Pointers to the old
  // transform do not survive this.
  if (transform_) transform->CopyFrom(*transform_);
  AttachTransform(std::move(transform));
}

Scene* GameObject::GetScene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool GameObject::IsAsset() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->asset_;
}

bool GameObject::ActiveInHierarchy() const {
  const GameObject* o = this;
  for (;;) {
    if (!o->activeSelf_) return false;
    // Reached only when every switch up to the root is on. The root must also belong to a loaded
    // scene and not be an asset.
    if (!o->parent_) return !o->asset_ && o->scene_ && o->scene_->loaded_;
    o = o->parent_;
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent both readings are false: the switch is stored, but no callback runs
  // until the parent is turned on.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

void GameObject::CollectActivation(bool on, std::vector<GameObject*>& order) {
  (void)on;
  order.push_back(this);
  // A child that is switched off is skipped with its whole subtree, since its effective state
  // stays off whatever happens above it.
  for (auto& child : children_)
    if (child->activeSelf_) child->CollectActivation(on, order);
}

void GameObject::PropagateActivation(bool on) {
  std::vector<GameObject*> order;
  CollectActivation(on, order);
  // The walk runs over a snapshot of handles, because callbacks can add, move or destroy objects
  // while it is under way.
  std::vector<Ref<GameObject>> refs(order.begin(), order.end());
  for (auto& ref : refs) {
    GameObject* o = ref.Get();
    // A callback earlier in the walk may have changed this object's state.
    if (!o || o->ActiveInHierarchy() != on) continue;
    // The index and the fresh size keep the loop valid when a callback adds components and the
    // vector reallocates.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Ref<Component> c = o->components_[i].get();
      if (on) {
        c->RunAwake();
        // Awake may have destroyed the component, so the handle is tested before OnEnable.
        if (c) c->RunEnable();
      } else {
        c->RunDisable();
        if (c) Engine::Current().StopRoutines(c.Get());
      }
      // The object itself may be gone after a callback, and its component list with it.
      if (!ref) break;
    }
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  // The component is owned and linked before Awake runs, so Awake can already find it through its
  // object. On an inactive object both callbacks wait for PropagateActivation.
  components_.push_back(std::move(component));
  if (ActiveInHierarchy()) {
    Ref<Component> ref = raw;
    raw->RunAwake();
    if (ref) raw->RunEnable();
  }
}

// Takes the object out of its owner's list and hands ownership to the caller; dropping the result
// destroys the object. The parent and scene links keep their old values, so the caller must set
// them anew.
std::unique_ptr<GameObject> GameObject::Detach() {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (parent_) {
    list = &parent_->children_;
  } else if (scene_) {
    list = &scene_->roots_;
  }
  if (!list) return nullptr;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
  if (it == list->end()) return nullptr;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  return self;
}

void GameObject::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
  if (newParent == parent_ && (newParent || scene_)) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) {
      Log::Error("[GameObject] cannot parent '" + name_ + "' under its own child");
      return;
    }
  // World values depend on the old chain of parents, so they are read before the object is
  // detached.
  Vector3 pos = transform_->Position();
  Quaternion rot = transform_->Rotation();
  Vector3 scale = transform_->LossyScale();
  // A rectangle moved without keeping its world place keeps its anchored position,
  // so a stretched template made elsewhere fills its new parent.
  auto* rect = dynamic_cast<RectTransform*>(transform_.get());
  Vector2 anchored = rect ? rect->AnchoredPosition() : Vector2{};
  bool was = ActiveInHierarchy();
  // Also read before detaching: a child that becomes a root stays in the scene of its former root.
  Scene* scene = GetScene();
  std::unique_ptr<GameObject> self = Detach();
  // An object held by neither a parent nor a scene is in no list and is left as it is.
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    scene_ = nullptr;
    newParent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = scene ? scene : Engine::Current().Scenes().ActiveScene();
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_->SetPosition(pos);
    transform_->SetRotation(rot);
    Vector3 ps = newParent ? newParent->transform_->LossyScale() : Vector3::One();
    // World scale divided by the parent's gives the local scale: 6 under a parent scaled by 2
    // becomes 3. A zero parent scale cannot be divided by, so the world value is used directly.
    transform_->SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                               ps.z != 0 ? scale.z / ps.z : scale.z});
  } else if (rect) {
    rect->SetAnchoredPosition(anchored);
  }
  if (rect) rect->ParentRectChanged();
  bool now = ActiveInHierarchy();
  if (was != now) PropagateActivation(now);
}

void GameObject::ForEachInHierarchy(const std::function<void(GameObject&)>& fn) {
  fn(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInHierarchy(fn);
}

}  // namespace kiln
