#pragma once
// The key of a pooled kind: a member of any enum (dialog type, effect type, ...).
// Keys of different enums never compare equal, even with the same number.
#include <compare>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Corvane::Models::Pool {

class PoolKey {
 public:
  template <class E>
    requires std::is_enum_v<E>
  PoolKey(E value)  // NOLINT: keys are written as enum members at call sites
      : type_(typeid(E)), value_(static_cast<long long>(value)) {}

  long long Value() const { return value_; }
  bool operator==(const PoolKey& o) const { return type_ == o.type_ && value_ == o.value_; }
  bool operator<(const PoolKey& o) const { return type_ != o.type_ ? type_ < o.type_ : value_ < o.value_; }
  std::string ToString() const { return std::string(type_.name()) + ":" + std::to_string(value_); }

 private:
  std::type_index type_;
  long long value_;
};

}  // namespace Corvane::Models::Pool
