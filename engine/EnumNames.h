#pragma once
// One name table per enum. Declare an enum with KILN_ENUM and it gets its member
// names for text forms (stored values, analytics, keys built from member names):
//
//   KILN_ENUM(JobPriority, int, Default = 0, High = 1, Interrupt = 2)
//
// Values must be plain integer literals (or omitted, counting on from the last).
// A value without a member has its decimal number as text, as the stored formats expect.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/TypeName.h"

namespace kiln {

struct EnumEntry {
  std::string name;
  long long value;
};

namespace detail {
// Parses "A = 1, B, C = 4" into entries; called once per enum.
std::vector<EnumEntry> ParseEnumMembers(std::string_view text);
}  // namespace detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { KilnEnumTable(e) } -> std::same_as<const std::vector<EnumEntry>&>;
};

template <NamedEnum E>
const std::vector<EnumEntry>& EnumTable() {
  return KilnEnumTable(E{});
}

// The member name, or the decimal number for a value with no member.
template <NamedEnum E>
std::string EnumName(E value) {
  auto v = static_cast<long long>(value);
  for (auto& e : EnumTable<E>())
    if (e.value == v) return e.name;
  return std::to_string(v);
}

// Parses a member name (case-sensitive) or a decimal number, as the runtime's
// enum parse does. Empty when the text names nothing.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
  for (auto& e : EnumTable<E>())
    if (e.name == text) return static_cast<E>(e.value);
  // The runtime also accepts a number, with surrounding blanks.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  long long v = 0;
  const char* first = text.data();
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return static_cast<E>(v);
}

// As EnumParse, but a number is taken only when it is the value of a member, so a
// value read from outside input always names a member.
template <NamedEnum E>
std::optional<E> EnumParseMember(std::string_view text) {
  std::optional<E> parsed = EnumParse<E>(text);
  if (!parsed) return std::nullopt;
  for (auto& e : EnumTable<E>())
    if (e.value == static_cast<long long>(*parsed)) return parsed;
  return std::nullopt;
}

// Every member, ordered by numeric value (stable for equal values).
template <NamedEnum E>
std::vector<E> EnumValues() {
  auto entries = EnumTable<E>();
  std::stable_sort(entries.begin(), entries.end(),
                   [](const EnumEntry& a, const EnumEntry& b) { return a.value < b.value; });
  std::vector<E> out;
  for (auto& e : entries) out.push_back(static_cast<E>(e.value));
  return out;
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
  for (auto& e : EnumTable<E>())
    if (e.value == static_cast<long long>(value)) return true;
  return false;
}

}  // namespace kiln

#define KILN_ENUM(Name, Underlying, ...)                                              \
  enum class Name : Underlying { __VA_ARGS__ };                                       \
  [[maybe_unused]] inline const std::vector<::kiln::EnumEntry>& KilnEnumTable(Name) { \
    static const std::vector<::kiln::EnumEntry> table =                               \
        ::kiln::detail::ParseEnumMembers(#__VA_ARGS__);                               \
    return table;                                                                     \
  }

// For an enum declared elsewhere (e.g. nested in a class): give its members' text again.
#define KILN_ENUM_TABLE(Name, ...)                                                    \
  [[maybe_unused]] inline const std::vector<::kiln::EnumEntry>& KilnEnumTable(Name) { \
    static const std::vector<::kiln::EnumEntry> table =                               \
        ::kiln::detail::ParseEnumMembers(#__VA_ARGS__);                               \
    return table;                                                                     \
  }
