#pragma once
// Multicast events with subscription tokens.
//
// Add returns a move-only Subscription that removes the handler when it goes away,
// so a component that keeps its subscriptions as members is disconnected when it is
// destroyed. Raise walks a snapshot in subscription order: handlers may add and
// remove handlers (their own included) during a raise; the change shows from the
// next raise on. The list is replaced with an atomic compare-and-swap, so adding
// or removing from another thread never tears it; handlers run on the raising thread.
// A handler that throws is logged at error level and the others still run.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace kiln {

namespace detail {
struct EventCoreBase {
  virtual ~EventCoreBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
void LogHandlerFailure(const char* what);
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventCoreBase> core, uint64_t id) : core_(std::move(core)), id_(id) {}
  Subscription(Subscription&& o) noexcept : core_(std::move(o.core_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      core_ = std::move(o.core_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Removes the handler now (nothing happens when it is gone already).
  void Reset() {
    if (id_ != 0)
      if (auto core = core_.lock()) core->Remove(id_);
    core_.reset();
    id_ = 0;
  }
  // Whether this token still stands for a handler of a living event.
  bool Active() const { return id_ != 0 && !core_.expired(); }

 private:
  std::weak_ptr<detail::EventCoreBase> core_;
  uint64_t id_ = 0;
};

// A bag of subscriptions owned together (a component's, a dialog's).
class SubscriptionBag {
 public:
  void Add(Subscription s) { items_.push_back(std::move(s)); }
  SubscriptionBag& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Clear() { items_.clear(); }
  size_t Size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : core_(std::make_shared<Core>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Add(Handler handler) {
    uint64_t id = core_->nextId.fetch_add(1) + 1;
    auto current = core_->list.load();
    for (;;) {
      auto next = std::make_shared<List>(current ? *current : List{});
      next->push_back({id, std::make_shared<Handler>(std::move(handler))});
      std::shared_ptr<const List> desired = next;
      if (core_->list.compare_exchange_weak(current, desired)) break;
      handler = std::move(*next->back().handler);
    }
    return Subscription(std::weak_ptr<detail::EventCoreBase>(core_), id);
  }

  void Remove(Subscription& s) { s.Reset(); }

  void Raise(Args... args) const {
    auto snapshot = core_->list.load();
    if (!snapshot) return;
    for (auto& entry : *snapshot) {
      try {
        (*entry.handler)(args...);
      } catch (const std::exception& e) {
        detail::LogHandlerFailure(e.what());
      } catch (...) {
        detail::LogHandlerFailure("unknown exception");
      }
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t Count() const {
    auto l = core_->list.load();
    return l ? l->size() : 0;
  }
  void Clear() { core_->list.store(nullptr); }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;
  };
  using List = std::vector<Entry>;
  struct Core : detail::EventCoreBase {
    std::atomic<std::shared_ptr<const List>> list;
    std::atomic<uint64_t> nextId{0};
    void Remove(uint64_t id) override {
      auto current = list.load();
      for (;;) {
        if (!current) return;
        auto next = std::make_shared<List>();
        for (auto& e : *current)
          if (e.id != id) next->push_back(e);
        if (next->size() == current->size()) return;
        std::shared_ptr<const List> desired = std::move(next);
        if (list.compare_exchange_weak(current, desired)) return;
      }
    }
  };
  std::shared_ptr<Core> core_;
};

}  // namespace kiln
