#pragma once
// Multicast events with subscription tokens.
//
// Add returns a move-only Subscription that removes the handler when it goes away,
// so a component that keeps its subscriptions as members is disconnected when it is
// destroyed. Raise calls the handlers in subscription order: handlers may add and
// remove handlers (their own included) during a raise. One added during a raise is
// first called by the next raise; one removed during a raise is not called later
// in it. A mutex guards the list, never held while a handler runs, so adding or
// removing from another thread never tears it; handlers run on the raising thread.
// A handler that throws is logged at error level and the others still run.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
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

  // Appends the handler: no copy of the list.
  [[nodiscard]] Subscription Add(Handler handler) {
    std::lock_guard lock(core_->mutex);
    const uint64_t id = ++core_->nextId;
    core_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    ++core_->live;
    return Subscription(std::weak_ptr<detail::EventCoreBase>(core_), id);
  }

  void Remove(Subscription& s) { s.Reset(); }

  void Raise(Args... args) const {
    Core& core = *core_;
    size_t count = 0;
    {
      std::lock_guard lock(core.mutex);
      count = core.entries.size();  // handlers added from here on wait for the next raise
      if (count == 0) return;
      ++core.raising;
    }
    // The core stays alive and keeps its entries in place (no compaction) while raising.
    auto keep = core_;
    for (size_t i = 0; i < count; ++i) {
      std::shared_ptr<Handler> handler;
      {
        std::lock_guard lock(core.mutex);
        if (i < core.entries.size()) handler = core.entries[i].handler;  // null once removed
      }
      if (!handler) continue;
      try {
        (*handler)(args...);
      } catch (const std::exception& e) {
        detail::LogHandlerFailure(e.what());
      } catch (...) {
        detail::LogHandlerFailure("unknown exception");
      }
    }
    std::lock_guard lock(core.mutex);
    if (--core.raising == 0) core.Compact();
  }
  void operator()(Args... args) const { Raise(args...); }

  size_t Count() const {
    std::lock_guard lock(core_->mutex);
    return core_->live;
  }
  void Clear() {
    std::lock_guard lock(core_->mutex);
    for (auto& entry : core_->entries) entry.handler.reset();
    core_->live = 0;
    core_->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    std::shared_ptr<Handler> handler;  // null once removed
  };
  struct Core : detail::EventCoreBase {
    std::mutex mutex;
    std::vector<Entry> entries;
    size_t live = 0;
    uint64_t nextId = 0;
    int raising = 0;  // raises under way; entries are only erased when none is

    void Remove(uint64_t id) override {
      std::lock_guard lock(mutex);
      for (auto& entry : entries) {
        if (entry.id != id || !entry.handler) continue;
        entry.handler.reset();
        --live;
        break;
      }
      Compact();
    }
    // Drops removed entries, unless a raise walks the list by position.
    void Compact() {
      if (raising > 0 || live == entries.size()) return;
      std::erase_if(entries, [](const Entry& e) { return !e.handler; });
    }
  };
  std::shared_ptr<Core> core_;
};

}  // namespace kiln
