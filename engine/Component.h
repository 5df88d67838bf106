#pragma once
// A behaviour attached to a game object. The engine drives its lifecycle:
//   Awake      once, when its object is first active in the hierarchy (at once when
//              added to an active object; deferred while the object is inactive);
//   OnEnable   each time it becomes active and enabled;
//   Start      once, before its first Update;
//   Update / LateUpdate / FixedUpdate   each frame (fixed step) while active and enabled;
//   OnDisable  each time it stops being active and enabled (also before destruction);
//   OnDestroy  once, when destroyed, if Awake ran;
//   OnApplicationPause(bool), OnApplicationQuit.
// The public Enable/Destroy entry points do the bookkeeping and call the protected
// hooks, so no override must call its base. An exception that escapes a hook is
// logged at error level and the frame goes on.
#include <string>
#include <vector>

#include "engine/ComponentList.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace kiln {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // The behaviour's own switch; the hooks run only while it and its object are on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool Awoken() const { return awoken_; }

  // Routines run by this component. Starting one on an inactive object fails with an
  // error log and an empty handle. Deactivating or destroying the object stops them.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame hooks. A component that does not override one is dropped from that
  // hook's list the first time the empty default runs, so idle hooks cost nothing;
  // an override therefore never calls these defaults.
  virtual void Update() { SkipHook(ComponentList::Update); }
  virtual void LateUpdate() { SkipHook(ComponentList::LateUpdate); }
  // Never before Start: the frame runs pending Starts before each fixed step.
  virtual void FixedUpdate() { SkipHook(ComponentList::FixedUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;

  // Lifecycle entry points used by the engine; each guards its hook.
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunStart();
  void RunDestroy();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool destroyPending_ = false;
  void SkipHook(ComponentList hook);
  bool TakesHook(ComponentList hook) const { return (hooks_ & (1u << ListIndex(hook))) != 0; }
  // Index in each of the engine's lists while enabled; -1 when not in it.
  int slots_[kComponentListCount] = {-1, -1, -1, -1};
  // The per-frame hooks this component still takes, one bit per list.
  unsigned hooks_ = (1u << ListIndex(ComponentList::Update)) | (1u << ListIndex(ComponentList::LateUpdate)) |
                    (1u << ListIndex(ComponentList::FixedUpdate));
};

}  // namespace kiln

#include "engine/GameObject.h"

namespace kiln {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace kiln
