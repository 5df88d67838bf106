#pragma once
// A handle to an interface implemented by a scene component: Get() is null once the
// component has been destroyed, like kiln::Ref for the component itself.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Corvane::Utils {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT: empty handle
  // A component that does not implement I gives an empty handle.
  template <class C>
    requires std::is_base_of_v<kiln::Component, C>
  InterfaceRef(C* component)  // NOLINT: made from the implementing component
      : component_(component), interface_(dynamic_cast<I*>(component)) {
    if (!interface_) component_.Reset();
  }

  I* Get() const { return component_ ? interface_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  kiln::Ref<kiln::Component> component_;
  I* interface_ = nullptr;
};

}  // namespace Corvane::Utils
