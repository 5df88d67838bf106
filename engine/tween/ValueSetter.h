#pragma once
// Internals of the tweening library: what a plain interpolation writes its value
// through. A running tween calls its setter every frame, so the call is the most
// frequent thing a frame does: this holds the callable in place (a lambda of a few
// captures, or a std::function) and calls it with the value itself, in a register,
// where a std::function takes the value by reference through memory and first tests
// that it holds something. A larger callable goes to the heap.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace kiln::detail {

template <class T>
class ValueSetter {
 public:
  ValueSetter() noexcept = default;
  // An empty std::function or a null function pointer makes an empty setter.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, ValueSetter> && std::is_invocable_v<std::decay_t<F>&, T>)
  ValueSetter(F&& f) {  // NOLINT: made from any callable, as a std::function is
    using D = std::decay_t<F>;
    if constexpr (std::is_constructible_v<bool, const D&>) {
      if (!static_cast<bool>(f)) return;
    }
    if constexpr (kInPlace<D>) {
      ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
      call_ = [](void* b, T v) { (*std::launder(static_cast<D*>(b)))(v); };
      manage_ = [](void* from, void* to) noexcept {
        D* d = std::launder(static_cast<D*>(from));
        if (to) ::new (to) D(std::move(*d));
        d->~D();
      };
    } else {
      D* held = new D(std::forward<F>(f));
      ::new (static_cast<void*>(buffer_)) D*(held);
      call_ = [](void* b, T v) { (**std::launder(static_cast<D**>(b)))(v); };
      manage_ = [](void* from, void* to) noexcept {
        D* d = *std::launder(static_cast<D**>(from));
        if (to) ::new (to) D*(d);
        else delete d;
      };
    }
  }
  ValueSetter(ValueSetter&& other) noexcept { Take(other); }
  ValueSetter& operator=(ValueSetter&& other) noexcept {
    if (this != &other) {
      Reset();
      Take(other);
    }
    return *this;
  }
  ValueSetter(const ValueSetter&) = delete;
  ValueSetter& operator=(const ValueSetter&) = delete;
  ~ValueSetter() { Reset(); }

  explicit operator bool() const noexcept { return call_ != nullptr; }
  void operator()(T value) const { call_(buffer_, value); }

 private:
  static constexpr std::size_t kBytes = sizeof(std::function<void(T)>);
  template <class D>
  static constexpr bool kInPlace =
      sizeof(D) <= kBytes && alignof(D) <= alignof(void*) && std::is_nothrow_move_constructible_v<D>;

  void Take(ValueSetter& other) noexcept {
    if (!other.call_) return;
    other.manage_(other.buffer_, buffer_);
    call_ = std::exchange(other.call_, nullptr);
    manage_ = std::exchange(other.manage_, nullptr);
  }
  void Reset() noexcept {
    if (manage_) manage_(buffer_, nullptr);
    call_ = nullptr;
    manage_ = nullptr;
  }

  // What a write reads first: the call, then what it calls, beside the driver's values.
  void (*call_)(void*, T) = nullptr;
  alignas(void*) mutable unsigned char buffer_[kBytes];
  void (*manage_)(void*, void*) noexcept = nullptr;
};

}  // namespace kiln::detail
