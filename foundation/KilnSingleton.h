#pragma once
// Base of the services that are scene components (they need per-frame callbacks,
// routines or scene-assigned fields). T is the deriving component itself.
//
// Instance finds the component in the loaded scenes or creates one on a new object
// named "(singleton) <full type name>"; a second component of the type destroys its
// whole object when it is created, and Initialize runs once, for the instance only.
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/TypeName.h"
#include "foundation/ISingleton.h"
#include "foundation/SingletonCollector.h"

namespace Corvane::Utils::Singletons {

template <class T>
class KilnSingleton : public kiln::Component, public ISingleton {
 public:
  // Set on the component that becomes the instance: its object survives scene loads.
  bool dontDestroyOnLoad = false;

  static T* Instance() {
    if (T* existing = instance_.Get()) return existing;
    T* found = kiln::FindObjectOfType<T>();
    if (found) {
      instance_ = found;
      SingletonCollector::AddSingleton(found, *found);
      return found;
    }
    auto* object = kiln::GameObject::Create("(singleton) " + kiln::FullTypeName<T>());
    // Its creation step asks for Instance, finds it by the scene search and enrols it;
    // this call then only returns it, so the registry holds it once.
    T* created = object->template AddComponent<T>();
    if (!instance_.Get()) {
      instance_ = created;
      SingletonCollector::AddSingleton(created, *created);
    }
    return instance_.Get();
  }

  // True when there is no instance (a destroyed one counts as none). Never creates.
  static bool IsNull() { return instance_.Get() == nullptr; }

  // Destroys the instance's object (at the end of the frame) and forgets it.
  void Release() override {
    if (T* i = instance_.Get()) kiln::Destroy(&i->GetGameObject());
    instance_.Reset();
  }

 protected:
  // Whether this component is the instance (false for a duplicate being destroyed).
  bool IsTheInstance() const { return instance_.Get() == static_cast<const T*>(this); }

  // The creation step. Overrides call this first and stop when !IsTheInstance().
  void Awake() override {
    if (Instance() != static_cast<T*>(this)) {
      kiln::Destroy(&GetGameObject());
      return;
    }
    Initialize();
    if (dontDestroyOnLoad) kiln::DontDestroyOnLoad(GetGameObject());
  }

  // Set-up of the service; runs once, inside the instance's creation step.
  virtual void Initialize() {}

 private:
  static inline kiln::Ref<T> instance_;
};

}  // namespace Corvane::Utils::Singletons
