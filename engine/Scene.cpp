/*
 * Builds, activates and frees scenes, each filled by the builder registered under its name.
 * LoadScene and the queue that StepOperations works through both end in Activate, which runs the
 * builder first and only then marks the scene loaded and activates its roots. Unload marks a scene
 * unloaded at once, but the Scene itself stays until ReleaseEmptyScenes finds it without roots.
 * Objects kept across loads sit in a scene outside scenes_, so a single-mode load passes them by.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"

namespace kiln {
namespace {
// The scene a builder is filling; new roots go there instead of the active scene.
Scene* g_building = nullptr;
// An operation that starts at 0 reads 0.3, 0.6 and 0.9 after three steps; the fourth can activate
// it.
constexpr float kLoadStep = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

// Defined here because deleting the roots needs the complete GameObject, which the header only
// forward-declares.
Scene::~Scene() { roots_.clear(); }

GameObject* Scene::CreateObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = this;
  roots_.push_back(std::move(object));
  return raw;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

Scene* SceneManager::AddUntitled() {
  auto untitled = std::make_unique<Scene>("Untitled");
  untitled->loaded_ = true;
  active_ = untitled.get();
  scenes_.push_back(std::move(untitled));
  return active_;
}

SceneManager::SceneManager() {
  AddUntitled();
  kept_ = std::make_unique<Scene>("DontDestroyOnLoad");
  kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

// A scene still being built is not found, as loaded_ is set after its builder has run; of two
// loaded scenes with one name the earlier wins.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name_ == name && s->loaded_) return s.get();
  return nullptr;
}

Scene* SceneManager::ActiveScene() const {
  if (g_building) return g_building;
  return active_;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_) return false;
  active_ = scene;
  return true;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  out.push_back(kept_.get());
  return out;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  // Ownership moves by whole trees: if C sits under B and B under A, passing C takes A and
  // everything below it along.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == kept_.get() || root->asset_) return;
  auto owned = root->Detach();
  if (!owned) return;
  root->scene_ = kept_.get();
  kept_->roots_.push_back(std::move(owned));
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered");
    return nullptr;
  }
  return Activate(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("[SceneManager] Scene '" + name + "' is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({name, mode, false, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    Log::Error("[SceneManager] Scene '" + name + "' is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back({name, LoadSceneMode::Additive, true, op});
  return op;
}

void SceneManager::StepOperations() {
  // Operations run in request order; a load held before activation holds the ones
  // behind it, as on the engine this stands in for.
  while (!pending_.empty()) {
    Pending& p = pending_.front();
    if (p.unload) {
      Pending done = std::move(p);
      pending_.erase(pending_.begin());
      // Looked up again, as the scene may have gone since the request; the operation finishes
      // either way.
      if (Scene* s = GetSceneByName(done.name)) Unload(s);
      done.op->Finish();
      continue;
    }
    if (p.op->Progress() < kHeldProgress) {
      p.op->SetProgress(std::min(kHeldProgress, p.op->Progress() + kLoadStep));
      return;
    }
    if (!p.op->AllowSceneActivation()) return;
    // Taken out of the queue first: the builder may request another load, and growing pending_
    // would leave p dangling.
    Pending done = std::move(p);
    pending_.erase(pending_.begin());
    Activate(done.name, done.mode);
    done.op->Finish();
    return;
  }
}

Scene* SceneManager::Activate(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Collected first, because Unload can append an untitled scene to scenes_ and invalidate a
    // loop over it.
    std::vector<Scene*> others;
    for (auto& s : scenes_)
      if (s->loaded_) others.push_back(s.get());
    for (Scene* s : others) Unload(s);
  }
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  scenes_.push_back(std::move(scene));
  // Saved and restored so that a builder which loads another scene goes on filling its own
  // afterwards.
  Scene* outer = g_building;
  g_building = raw;
  // The name must be registered by now: operator[] would add an empty builder for an unknown one.
  GuardedCall("[SceneManager] building scene '" + name + "'", [&] { builders_[name](*raw); });
  g_building = outer;
  if (mode == LoadSceneMode::Single || !active_ || !active_->loaded_) active_ = raw;
  raw->loaded_ = true;
  for (GameObject* root : raw->Roots())
    if (root->ActiveInHierarchy()) root->PropagateActivation(true);
  return raw;
}

void SceneManager::Unload(Scene* scene) {
  // Objects go with the frame's destroys; the scene stops counting as loaded now.
  for (GameObject* root : scene->Roots()) Engine::Current().Destroy(root);
  scene->loaded_ = false;
  for (GameObject* root : scene->Roots())
    if (root->activeSelf_) root->PropagateActivation(false);
  if (active_ == scene) {
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s->loaded_) {
        active_ = s.get();
        break;
      }
    if (!active_) AddUntitled();
  }
}

void SceneManager::ReleaseEmptyScenes() {
  // Roots of an unloaded scene may still be waiting for the frame's destroys, so the scene must
  // outlive them.
  std::erase_if(scenes_, [&](auto& s) { return !s->loaded_ && s->roots_.empty() && s.get() != active_; });
}

void SceneManager::UnloadAll() {
  // Dropped without Finish, so this manager never completes them for code that still holds one.
  pending_.clear();
  auto destroyAll = [](Scene& s) {
    while (!s.roots_.empty()) Engine::Current().DestroyImmediate(s.roots_.back().get());
  };
  for (auto& s : scenes_) destroyAll(*s);
  destroyAll(*kept_);
  // active_ points at a freed scene until AddUntitled replaces it, so the two calls belong
  // together.
  scenes_.clear();
  AddUntitled();
}

}  // namespace kiln
