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
    if (instance_) return *instance_;
    return *CreateInstance();
  }
  static bool IsNull() { return instance_ == nullptr; }

  // Forgets the instance; the next Instance creates a new one.
  void Release() override {
    SingletonCollector::RemoveSingleton(this);
    if (instance_ == this) {
      instance_ = nullptr;
      SingletonCollector::Retire(std::move(owner_));
    }
  }

 protected:
  Singleton() = default;
  virtual void Initialize() {}

 private:
  static T* CreateInstance() {
    if (creating_) {
      // Initialize asked for its own Instance: there is none yet, and creating another
      // would recurse without end.
      std::string message = "[Singleton] " + kiln::FullTypeName<T>() +
                            ".Initialize asked for its own Instance before it was created";
      kiln::Log::Error(message);
      throw std::logic_error(message);
    }
    creating_ = true;
    std::unique_ptr<T> created(new T());
    try {
      static_cast<Singleton&>(*created).Initialize();
    } catch (...) {
      creating_ = false;
      throw;
    }
    creating_ = false;
    SingletonCollector::AddSingleton(created.get());
    instance_ = created.get();
    owner_ = std::move(created);
    return instance_;
  }

  static inline T* instance_ = nullptr;
  static inline std::unique_ptr<T> owner_;
  static inline bool creating_ = false;
};

}  // namespace Corvane::Utils::Singletons
