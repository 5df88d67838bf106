#pragma once
// Conversions and shuffles of lists.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Random.h"

namespace Corvane::Utils {

class ListUtils {
 public:
  // Each text parsed by member name (case-sensitive); a text that names no
  // member throws std::invalid_argument.
  template <kiln::NamedEnum T>
  static std::vector<T> ConvertToEnum(const std::vector<std::string>& texts) {
    std::vector<T> out;
    out.reserve(texts.size());
    for (const auto& text : texts) {
      auto value = kiln::EnumParse<T>(text);
      if (!value) throw std::invalid_argument("Requested value '" + text + "' was not found.");
      out.push_back(*value);
    }
    return out;
  }

  template <kiln::NamedEnum T>
  static std::vector<std::string> ConvertToString(const std::vector<T>& values) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (T value : values) out.push_back(kiln::EnumName(value));
    return out;
  }

  // Fisher-Yates in place, drawing from the engine's shared generator so a
  // seeded run shuffles the same way every time.
  template <class T>
  static void ShuffleRandom(std::vector<T>& list) {
    for (size_t i = list.size(); i-- > 1;) {
      const auto j = static_cast<size_t>(kiln::Random::Range(0, static_cast<int>(i) + 1));
      std::swap(list[i], list[j]);
    }
  }
};

}  // namespace Corvane::Utils
