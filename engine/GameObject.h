#pragma once
// A scene object: a name, an active switch, a transform, owned components and
// owned children. Roots are owned by their scene, children by their parent.
// Destroy is carried out at the end of the frame; until then the object stays
// usable and its handles stay valid.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace kiln {

class Component;
class Scene;
class Engine;

class GameObject final : public Object {
 public:
  // A new object under `parent`, or a root of the active scene when parent is null.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  Transform& GetTransform() const { return *transform_; }
  GameObject* Parent() const { return parent_; }
  Scene* GetScene() const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Turning an object on runs Awake (first time) and OnEnable of the components
  // in the hierarchy that become active, parents first; off runs OnDisable.
  void SetActive(bool active);

  // Objects that never run a lifecycle: template prototypes kept by prefabs.
  bool IsAsset() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The same into the caller's vector (cleared first), so a caller that asks every
  // frame reuses one buffer.
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // Appends this object's and its descendants' components of type T, in tree order.
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Re-parents; keeps world position when worldPositionStays (the engine's default).
  void SetParent(Transform* parent, bool worldPositionStays = true);

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class Prefab;
  friend class SceneManager;

  explicit GameObject(std::string name);
  static GameObject* Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  void AttachComponent(std::unique_ptr<Component> component);
  void ReplaceTransform(std::unique_ptr<Transform> transform);
  Transform* AttachTransform(std::unique_ptr<Transform> transform);

  // Runs Awake/OnEnable (on) or OnDisable (off) through the hierarchy.
  void PropagateActivation(bool on);
  void CollectActivation(bool on, std::vector<GameObject*>& order);
  std::unique_ptr<GameObject> Detach();
  void ForEachInHierarchy(const std::function<void(GameObject&)>& fn);

  std::string name_;
  std::unique_ptr<Transform> transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots; children ask their root
  bool activeSelf_ = true;
  bool asset_ = false;
  bool destroyPending_ = false;
};

}  // namespace kiln

#include "engine/Component.h"

namespace kiln {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  if constexpr (std::is_base_of_v<Transform, T>) {
    auto t = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = t.get();
    ReplaceTransform(std::move(t));
    return raw;
  } else {
    static_assert(std::is_base_of_v<Component, T>, "components derive from kiln::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return dynamic_cast<T*>(transform_.get());
  } else {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& child : children_) child->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  AppendComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace kiln
