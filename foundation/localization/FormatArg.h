#pragma once
// One argument of a composite format: a number, a text, a bool or nothing.
// Numbers keep their kind, because the kind decides how a format writes them
// (an integer is exact, a double is written from its 15 significant digits by a
// custom format, ...).
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace Extensions::Localization {

class FormatArg {
 public:
  using Value = std::variant<std::monostate, bool, long long, unsigned long long, double, float, std::string>;

  // Nothing: written as the empty text.
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  template <std::signed_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : value_(static_cast<long long>(value)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : value_(static_cast<unsigned long long>(value)) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(value ? std::string(value) : std::string()) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

}  // namespace Extensions::Localization
