#pragma once
// Base of the plain-object services, created on first use through a non-public
// parameterless constructor (declare `friend class Singleton<T>;`), then Initialize.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "foundation/ISingleton.h"
#include "foundation/SingletonCollector.h"

namespace Corvane::Utils::Singletons {

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    if (_instance) return *_instance;
    return *CreateInstance();
  }
  static bool IsNull() { return _instance == nullptr; }

  // Forgets the instance; the next Instance creates a new one.
  void Release() override {
    SingletonCollector::RemoveSingleton(this);
    if (_instance == this) {
      _instance = nullptr;
      SingletonCollector::Retire(std::move(_owner));
    }
  }

 protected:
  Singleton() = default;
  virtual void Initialize() {}

 private:
  static T* CreateInstance() {
    if (_creating) {
      // Initialize asked for its own Instance: there is none yet, and creating another
      // would recurse without end.
      std::string message = "[Singleton] " + kiln::FullTypeName<T>() +
                            ".Initialize asked for its own Instance before it was created";
      kiln::Log::Error(message);
      throw std::logic_error(message);
    }
    _creating = true;
    std::unique_ptr<T> created(new T());
    try {
      static_cast<Singleton&>(*created).Initialize();
    } catch (...) {
      _creating = false;
      throw;
    }
    _creating = false;
    SingletonCollector::AddSingleton(created.get());
    _instance = created.get();
    _owner = std::move(created);
    return _instance;
  }

  static inline T* _instance = nullptr;
  static inline std::unique_ptr<T> _owner;
  static inline bool _creating = false;
};

}  // namespace Corvane::Utils::Singletons
