#pragma once
// Routines: C++20 coroutines resumed frame by frame by their host component.
//
//   kiln::Routine Fade(float seconds) {
//     co_await kiln::WaitSeconds(seconds);
//     co_await Child();                 // a nested routine runs to its end first
//   }
//   handle = component.StartRoutine(Fade(1));
//
// A routine runs at once up to its first wait. Waits: NextFrame, WaitSeconds (scaled
// time; a zero wait still takes one frame), WaitRealSeconds (unscaled), WaitUntil /
// WaitWhile a predicate, another routine (nested, or a running one by handle), an
// AsyncOperation. An exception in a nested routine propagates to the routine that
// awaits it; one that leaves the outermost routine is logged at error level and
// ends that routine. A stopped routine never runs its tail: clean-up that must
// happen goes in a scope guard, which runs when the frame is destroyed.
//
// A coroutine's parameters and what they point to must outlive it: prefer member
// functions and by-value parameters; never a capturing lambda coroutine.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kiln {

class Component;
class AsyncOperation;
class Routine;
struct ObjectLife;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, Async, Other };

struct RoutineContext;

struct RoutinePromise {
  RoutineContext* context = nullptr;  // the outermost routine's state; set on start/await
  std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
  std::exception_ptr error;

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

using RoutineHandleT = std::coroutine_handle<RoutinePromise>;

// Records what the outermost routine now waits for; the scheduler resumes `leaf`.
void SetWait(RoutineHandleT awaiting, WaitKind kind);
void SetWaitTime(RoutineHandleT awaiting, WaitKind kind, double seconds);
void SetWaitPredicate(RoutineHandleT awaiting, WaitKind kind, std::function<bool()> predicate);
void SetWaitAsync(RoutineHandleT awaiting, std::shared_ptr<AsyncOperation> op);
void SetWaitOther(RoutineHandleT awaiting, std::weak_ptr<RoutineContext> other);

}  // namespace detail

// Move-only owner of a coroutine frame that has not been started, or that is being
// awaited as a nested routine.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(detail::RoutineHandleT h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  detail::RoutineHandleT Handle() const { return handle_; }
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  // Awaiting a routine runs it to its end (nested), then continues.
  struct NestedAwaiter {
    detail::RoutineHandleT child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(detail::RoutineHandleT parent) noexcept {
      child.promise().context = parent.promise().context;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  NestedAwaiter operator co_await() & { return {handle_}; }
  NestedAwaiter operator co_await() && { return {handle_}; }

 private:
  detail::RoutineHandleT handle_;
};

// A running routine, by weak reference. Empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineContext> c) : context_(std::move(c)) {}
  bool IsRunning() const;
  bool Empty() const { return context_.expired(); }
  // Stops the routine (its host may be gone already).
  void Stop();
  const std::weak_ptr<detail::RoutineContext>& Context() const { return context_; }

 private:
  std::weak_ptr<detail::RoutineContext> context_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineHandleT h) const { detail::SetWait(h, detail::WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineHandleT h) const {
    detail::SetWaitTime(h, detail::WaitKind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  explicit WaitRealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineHandleT h) const {
    detail::SetWaitTime(h, detail::WaitKind::RealSeconds, seconds);
  }
  void await_resume() const noexcept {}
};

namespace detail {
template <WaitKind Kind>
struct PredicateWait {
  explicit PredicateWait(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(RoutineHandleT h) { SetWaitPredicate(h, Kind, std::move(predicate)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first later frame in which the predicate holds (WaitUntil) or
// no longer holds (WaitWhile).
using WaitUntil = detail::PredicateWait<detail::WaitKind::Until>;
using WaitWhile = detail::PredicateWait<detail::WaitKind::While>;

// Resumes in the frame in which the operation is done (never in the frame it was awaited).
struct WaitAsync {
  explicit WaitAsync(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const noexcept { return !op; }
  void await_suspend(detail::RoutineHandleT h) { detail::SetWaitAsync(h, op); }
  void await_resume() const noexcept {}
};

// Waits for a routine that runs on its own (started elsewhere) to end.
struct WaitRoutine {
  explicit WaitRoutine(RoutineHandle r) : other(std::move(r)) {}
  RoutineHandle other;
  bool await_ready() const { return !other.IsRunning(); }
  void await_suspend(detail::RoutineHandleT h) { detail::SetWaitOther(h, other.Context()); }
  void await_resume() const noexcept {}
};

}  // namespace kiln
