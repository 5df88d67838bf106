#pragma once
// Scenes are builders registered by name. Loading runs the builder into a new scene
// with every object's lifecycle held back, then starts the objects in hierarchy
// order, so the fields a builder assigns are in place before Awake, as for scene
// objects. Asynchronous loads report progress over frames and stop at 0.9 while
// activation is held.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"

namespace kiln {

class GameObject;
class Engine;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // A new root object of this scene.
  GameObject* CreateObject(std::string name);
  std::vector<GameObject*> Roots() const;

 private:
  friend class SceneManager;
  friend class GameObject;
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  SceneManager();
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Loads at once (single mode unloads the other scenes, keeping the objects marked
  // to survive loads). Unknown names log an error and give null.
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  Scene* GetSceneByName(const std::string& name) const;
  Scene* ActiveScene() const;
  bool SetActiveScene(Scene* scene);
  // Loaded scenes in load order, then the scene of objects kept across loads.
  std::vector<Scene*> LoadedScenes() const;
  Scene& KeptAcrossLoads() { return *kept_; }
  void DontDestroyOnLoad(GameObject& object);

  // Advances pending loads and unloads by one frame (the engine calls it).
  void StepOperations();
  // Destroys every scene and its objects (engine shutdown, test teardown).
  void UnloadAll();
  // Frees unloaded scenes whose objects are gone (after the frame's destroys).
  void ReleaseEmptyScenes();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    bool unload;
    std::shared_ptr<AsyncOperation> op;
  };
  // The empty scene that is active when no other is loaded.
  Scene* AddUntitled();
  Scene* Activate(const std::string& name, LoadSceneMode mode);
  void Unload(Scene* scene);

  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace kiln
