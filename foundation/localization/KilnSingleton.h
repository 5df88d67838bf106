#pragma once
// The localization module's own scene-component singleton base. Unlike the general
// base it does not enrol in the registry, always keeps its object across scene loads
// and names a created object "[Singleton] <class name>".
#include <string>

#include "engine/Engine.h"
#include "engine/TypeName.h"

namespace Extensions::Localization {

template <class T>
class KilnSingleton : public kiln::Component {
 public:
  static constexpr const char* kSingletonNamePattern = "[Singleton] {0}";

  static T* Instance() {
    if (T* existing = instance_.Get()) return existing;
    auto all = kiln::FindObjectsOfType<T>();
    if (!all.empty()) {
      instance_ = all.front();
    } else {
      std::string name = kSingletonNamePattern;
      name.replace(name.find("{0}"), 3, kiln::ShortTypeName<T>());
      auto* object = kiln::GameObject::Create(name);
      instance_ = object->template AddComponent<T>();
    }
    return instance_.Get();
  }

  static bool IsNull() { return instance_.Get() == nullptr; }

 protected:
  virtual void OnAwake() {}

  void Awake() final {
    if (Instance() != static_cast<T*>(this)) {
      kiln::Destroy(&GetGameObject());
      return;
    }
    kiln::DontDestroyOnLoad(GetGameObject());
    OnAwake();
  }

 private:
  static inline kiln::Ref<T> instance_;
};

}  // namespace Extensions::Localization
