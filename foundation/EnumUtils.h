#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TypeName.h"

namespace Corvane::Utils {

class EnumUtils {
 public:
  // Every member, in the order of their numeric values.
  template <kiln::NamedEnum T>
  static std::vector<T> GetAllEnums() {
    return kiln::EnumValues<T>();
  }

  // The member the text names; on any failure logs an error and gives the
  // member with value 0.
  template <kiln::NamedEnum T>
  static T GetEnumValue(std::string_view text) {
    if (auto value = kiln::EnumParse<T>(text)) return *value;
    kiln::Log::Error("Enum parse error\nvalue = " + std::string(text) + "\nenumType = " + kiln::FullTypeName<T>());
    return T{};
  }
};

}  // namespace Corvane::Utils
