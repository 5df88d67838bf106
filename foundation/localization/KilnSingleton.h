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
  static constexpr const char* SingletonNamePattern = "[Singleton] {0}";

  static T* Instance() {
    if (T* existing = _instance.Get()) return existing;
    auto all = kiln::FindObjectsOfType<T>();
    if (!all.empty()) {
      _instance = all.front();
    } else {
      std::string name = SingletonNamePattern;
      name.replace(name.find("{0}"), 3, kiln::ShortTypeName<T>());
      auto* object = kiln::GameObject::Create(name);
      _instance = object->template AddComponent<T>();
    }
    return _instance.Get();
  }

  static bool IsNull() { return _instance.Get() == nullptr; }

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
  static inline kiln::Ref<T> _instance;
};

}  // namespace Extensions::Localization
