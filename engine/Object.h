#pragma once
// The root of engine objects and the weak handle the game holds them by.
//
// A Ref<T> never keeps its object alive: it compares equal to null once the object
// has been destroyed (the engine's null test), so code that holds a scene object
// across frames holds it through a Ref and asks Get() each time.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace kiln {

class Object;

// Shared between an object and its handles; cleared when the object is destroyed.
struct ObjectLife {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The name of the game object this object is or belongs to.
  virtual const std::string& Name() const;
  virtual void SetName(std::string name);
  // Unique per object for the run; creation order.
  long long InstanceId() const { return id_; }
  const std::shared_ptr<ObjectLife>& Life() const { return life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
  long long id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null handle
  Ref(T* p) {             // NOLINT: handles are made from pointers implicitly
    if (p) {
      life_ = static_cast<const Object*>(p)->Life();
      ptr_ = p;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

  // The object, or null once it has been destroyed.
  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  friend bool operator==(const Ref& r, std::nullptr_t) { return r.Get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::shared_ptr<ObjectLife> life_;
  T* ptr_ = nullptr;
};

// The engine's null test for a raw pointer held within a frame.
inline bool IsAlive(const Object* o) { return o && o->Life()->object != nullptr; }

}  // namespace kiln
