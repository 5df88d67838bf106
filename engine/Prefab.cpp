/*
 * Runs registered builder functions to make object trees, either a prototype cached per template
 * or a fresh copy per call. The registry owns the templates by path and hands out plain pointers.
 * Builders run under GuardedCall, whose result decides here whether a new copy is kept.
 */
#include "engine/Prefab.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace kiln {

Prefab::Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

Prefab::~Prefab() = default;

GameObject& Prefab::Asset() {
  if (!asset_) {
    // Stored before the builder runs, so a nested call to Asset() gets this same object instead of
    // building another.
    asset_ = std::unique_ptr<GameObject>(new GameObject(ShortName()));
    asset_->asset_ = true;
    GuardedCall("[Prefab] building '" + name_ + "'", [&] { builder_(*asset_); });
  }
  return *asset_;
}

std::string Prefab::ShortName() const {
  auto slash = name_.rfind('/');
  return slash == std::string::npos ? name_ : name_.substr(slash + 1);
}

GameObject* Prefab::Instantiate(Transform* parent, bool active) {
  auto object = std::unique_ptr<GameObject>(new GameObject(ShortName()));
  // Must precede Adopt: the root joins its parent inactive and stays so until the builder has
  // filled it.
  object->activeSelf_ = false;
  GameObject* raw = GameObject::Adopt(std::move(object), parent);
  if (!GuardedCall("[Prefab] building '" + name_ + "'", [&] { builder_(*raw); })) {
    // A failed build removes the half-made copy, so callers must expect null.
    Engine::Current().DestroyImmediate(raw);
    return nullptr;
  }
  if (active) raw->SetActive(true);
  return raw;
}

Prefab& PrefabRegistry::Register(const std::string& path, Prefab::Builder builder) {
  auto& slot = prefabs_[path];
  // Registering a path again destroys its previous Prefab, ending any pointer Load gave out.
  slot = std::make_unique<Prefab>(path, std::move(builder));
  return *slot;
}

Prefab* PrefabRegistry::Load(const std::string& path) const {
  auto it = prefabs_.find(path);
  if (it == prefabs_.end()) {
    Log::Error("[Resources] no template at '" + path + "'");
    return nullptr;
  }
  return it->second.get();
}

Prefab* LoadPrefab(const std::string& path) { return Engine::Current().Prefabs().Load(path); }

GameObject* Instantiate(Prefab& prefab, Transform* parent, bool active) { return prefab.Instantiate(parent, active); }

GameObject* InstantiateDisabled(Prefab& prefab, Transform* parent) { return prefab.Instantiate(parent, false); }

}  // namespace kiln
