#pragma once
// What a tween can be tagged with, to find it again by Kill/Complete/Pause/Play by id:
// a text (compared by value) or an object (compared by identity). An engine object is
// known by its instance id, so a destroyed object's address reused by a newer one never
// matches; any other pointer is compared by address.
#include <string>
#include <type_traits>

#include "engine/Object.h"

namespace kiln {

class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT: ids are made implicitly
  TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}      // NOLINT
  TweenId(const Object* object) {                                            // NOLINT
    if (object) {
      kind_ = Kind::EngineObject;
      number_ = object->InstanceId();
    }
  }
  template <class T>
    requires(!std::is_base_of_v<Object, T> && !std::is_same_v<std::remove_cv_t<T>, char>)
  TweenId(const T* pointer) {  // NOLINT
    if (pointer) {
      kind_ = Kind::Pointer;
      pointer_ = pointer;
    }
  }

  bool IsSet() const { return kind_ != Kind::None; }
  friend bool operator==(const TweenId& a, const TweenId& b) {
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
      case Kind::None: return true;
      case Kind::Text: return a.text_ == b.text_;
      case Kind::EngineObject: return a.number_ == b.number_;
      case Kind::Pointer: return a.pointer_ == b.pointer_;
    }
    return false;
  }

 private:
  enum class Kind { None, Text, EngineObject, Pointer };
  Kind kind_ = Kind::None;
  std::string text_;
  long long number_ = 0;
  const void* pointer_ = nullptr;
};

}  // namespace kiln
