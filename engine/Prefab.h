#pragma once
// Templates: named builders registered as resources ("Dialogs/ShopDialog").
// Instantiate runs the builder into a new, inactive root under the parent, then
// turns it on when asked, so a builder's field values are in place before Awake.
// Each template also keeps one prototype built once and never started, from which
// callers read the template's configured values (a pool reads its keys there).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kiln {

class GameObject;
class Transform;

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab(std::string name, Builder builder);
  ~Prefab();

  const std::string& Name() const { return name_; }
  // The never-started prototype.
  GameObject& Asset();
  // A new copy under `parent` (the active scene's root when null). With active
  // false the copy has run none of its creation steps.
  GameObject* Instantiate(Transform* parent = nullptr, bool active = true);

 private:
  std::string ShortName() const;
  std::string name_;
  Builder builder_;
  std::unique_ptr<GameObject> asset_;
};

class PrefabRegistry {
 public:
  Prefab& Register(const std::string& path, Prefab::Builder builder);
  // Null (with an error log) for an unknown path.
  Prefab* Load(const std::string& path) const;
  // Whether a template is registered at the path (no log either way).
  bool Contains(const std::string& path) const { return prefabs_.count(path) > 0; }

 private:
  std::map<std::string, std::unique_ptr<Prefab>> prefabs_;
};

// The current engine's registry.
Prefab* LoadPrefab(const std::string& path);
GameObject* Instantiate(Prefab& prefab, Transform* parent = nullptr, bool active = true);
// An inactive copy that has run none of its creation steps.
GameObject* InstantiateDisabled(Prefab& prefab, Transform* parent = nullptr);

}  // namespace kiln
