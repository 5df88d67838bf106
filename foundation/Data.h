#pragma once
// An observable value. The owner keeps the Data<T> and hands out its Read view,
// so that only the owner can set it while anyone can read and subscribe.
//
// OnChange subscriptions are tokens (kiln::Subscription): dropping the token
// unsubscribes, and a token can be removed through the Data or its Read view
// alike, both being views of the same event. The subscriber list is replaced
// by an atomic compare-and-swap (kiln::Event), handlers run in subscription
// order over a snapshot, and a handler that throws is logged at error level
// while the others still run.
#include <memory>
#include <utility>

#include "engine/Event.h"

namespace Utils {

template <class T>
class Data {
  struct State {
    explicit State(T v) : value(std::move(v)) {}
    T value;
    kiln::Event<const T&> onChange;
  };

 public:
  using Handler = typename kiln::Event<const T&>::Handler;

  // A read-only view; stays valid as long as it is kept, even when the Data
  // it views is moved.
  class Read {
   public:
    const T& Value() const { return data_->value; }
    operator const T&() const { return data_->value; }  // NOLINT: reads like the value
    [[nodiscard]] kiln::Subscription AddOnChange(Handler handler) {
      return data_->onChange.Add(std::move(handler));
    }
    void RemoveOnChange(kiln::Subscription& subscription) { subscription.Reset(); }

   private:
    friend class Data;
    explicit Read(std::shared_ptr<State> data) : data_(std::move(data)) {}
    std::shared_ptr<State> data_;
  };

  // Stores the value without notifying.
  explicit Data(T value = T{}) : state_(std::make_shared<State>(std::move(value))), read_(state_) {}
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
  Data(Data&&) noexcept = default;
  Data& operator=(Data&&) noexcept = default;

  const T& Value() const { return state_->value; }
  operator const T&() const { return state_->value; }  // NOLINT: reads like the value

  // Stores the value, then raises OnChange with it, also when it is unchanged.
  void SetValue(T value) {
    state_->value = std::move(value);
    Notify();
  }
  Data& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }
  void SetWithoutNotify(T value) { state_->value = std::move(value); }

  // Raises OnChange with the stored value. Handlers get the value as it was
  // when the raise began, even if one of them sets a new one.
  void Notify() {
    const T current = state_->value;
    state_->onChange.Raise(current);
  }

  [[nodiscard]] kiln::Subscription AddOnChange(Handler handler) {
    return state_->onChange.Add(std::move(handler));
  }
  void RemoveOnChange(kiln::Subscription& subscription) { subscription.Reset(); }

  Read& ReadInfo() { return read_; }
  const Read& ReadInfo() const { return read_; }

 private:
  std::shared_ptr<State> state_;
  Read read_;
};

}  // namespace Utils
