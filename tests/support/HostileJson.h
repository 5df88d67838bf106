#pragma once
// Hostile JSON nesting, as a damaged file or a hostile download could carry it: by
// default 100,000 arrays or objects deep, far beyond what any reader accepts and deep
// enough that a recursive walk of it would overflow the stack.
#include <cstddef>
#include <string>

namespace testing_support {

inline constexpr size_t kHostileDepth = 100000;

// [[[ ... ]]]
inline std::string DeepArrays(size_t depth = kHostileDepth) { return std::string(depth, '[') + std::string(depth, ']'); }

// {"a":{"a": ... 0}}
inline std::string DeepObjects(size_t depth = kHostileDepth) {
  std::string text;
  text.reserve(depth * 6 + 1);
  for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "0" + std::string(depth, '}');
}

// {"key": value}
inline std::string UnderKey(const std::string& key, const std::string& value) {
  return "{\"" + key + "\":" + value + "}";
}

}  // namespace testing_support
