#pragma once
// The engine: owns the scenes, the frame loop, frame time, routines, the
// dispatcher and the template registry. One engine is current at a time (tests
// make a fresh one per test).
//
// Frame order (pinned): input events -> fixed steps -> Update -> tweens ->
// routines whose wait is over -> LateUpdate -> main-thread dispatcher ->
// finished web requests -> destroys -> render. Subsystems that live outside this
// file (tweening, input, web, rendering) join the frame through phase hooks.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ComponentList.h"
#include "engine/Dispatcher.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace kiln {

class Component;
class GameObject;
class Object;

enum class FramePhase { Input, Tweens, WebRequests, Render, Count };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  // Unique per engine made in this process: state kept "for the run" is kept per engine,
  // so every test's fresh engine starts clean.
  long long RunId() const { return runId_; }

  // Runs one frame of dt seconds (unscaled).
  void Tick(float dt);
  // Runs frames of `step` seconds until `seconds` have passed (the last may be shorter).
  void RunFor(double seconds, float step = 1.0f / 60.0f);
  void RunFrames(int frames, float step = 1.0f / 60.0f);

  // Puts the run's files under `dataDir`: the log in "logs/" and the preferences
  // store in "prefs.sqlite3", bound for PlayerPrefs until the engine goes away.
  void OpenStorage(const std::string& dataDir);

  SceneManager& Scenes() { return *scenes_; }
  Dispatcher& MainThread() { return dispatcher_; }
  PrefabRegistry& Prefabs() { return prefabs_; }

  // Joins a subsystem to the frame; the hook runs until the subscription goes away.
  [[nodiscard]] Subscription AddPhaseHook(FramePhase phase, std::function<void()> hook);

  // Application focus and quit, as the platform reports them.
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return paused_; }
  // Runs OnApplicationQuit on the live components, raises OnQuit and marks the run
  // as ending; the front end stops its loop.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }
  Event<bool> OnApplicationPause;
  Event<> OnApplicationQuit;

  // Carries out destroys now (tests, shutdown); the frame does this itself.
  void FlushDestroys();
  void Destroy(Object* object);
  void DestroyImmediate(Object* object);

  // Frame time.
  double time = 0, unscaledTime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0;
  float timeScale = 1, fixedDeltaTime = 0.02f;
  long long frameCount = 0;

  // Internal: lifecycle bookkeeping used by components and game objects.
  void RegisterEnabled(Component* c);
  void UnregisterEnabled(Component* c);
  void UnregisterHook(Component* c, ComponentList hook);
  void QueueStart(Component* c);
  std::weak_ptr<detail::RoutineContext> StartRoutine(Component* host, Routine routine);
  void StopRoutines(Component* host);
  void StopRoutine(const std::shared_ptr<detail::RoutineContext>& context);
  size_t RunningRoutines() const;

 private:
  void RunUpdates(ComponentList which);
  template <void (Component::*Hook)()>
  void WalkHook(ComponentList which, const char* name);
  void RunStarts();
  void RunRoutines();
  void ResumeContext(const std::shared_ptr<detail::RoutineContext>& c);
  bool WaitIsOver(detail::RoutineContext& c) const;
  void RunHooks(FramePhase phase);
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);

  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<class PrefsStore> prefs_;
  Dispatcher dispatcher_;
  PrefabRegistry prefabs_;
  // Lists of Update, LateUpdate and FixedUpdate takers, and of every active and
  // enabled component (for pause and quit); null slots are removed once no walk is
  // under way.
  std::array<std::vector<Component*>, kComponentListCount> lists_;
  std::vector<Component*>& List(ComponentList list) { return lists_[ListIndex(list)]; }
  int walking_ = 0;
  bool listsDirty_ = false;
  void CompactLists();
  std::vector<Ref<Component>> startQueue_;
  std::vector<std::shared_ptr<detail::RoutineContext>> routines_;
  // The same routines by host, so stopping one host's routines scans only its own.
  std::unordered_map<const Component*, std::vector<std::shared_ptr<detail::RoutineContext>>> routinesByHost_;
  void ForgetRoutine(const std::shared_ptr<detail::RoutineContext>& context);
  std::vector<Ref<Object>> destroyQueue_;
  std::array<Event<>, static_cast<size_t>(FramePhase::Count)> hooks_;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
  long long runId_ = 0;

 public:
  friend struct detail::RoutineContext;
};

// The engine's object operations, as the game calls them.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject& object);

// Every active component of type T across the loaded scenes, in scene and
// hierarchy order (returned, or into the caller's vector, cleared first); the
// first of them.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

}  // namespace kiln

#include "engine/GameObject.h"

namespace kiln {
template <class T>
void FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
  out.clear();
  for (Scene* s : Engine::Current().Scenes().LoadedScenes())
    for (GameObject* root : s->Roots()) root->AppendComponentsInChildren(out, includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Scene* s : Engine::Current().Scenes().LoadedScenes())
    for (GameObject* root : s->Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}
}  // namespace kiln
