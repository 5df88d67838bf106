#pragma once
// One entry of a language table: its stored text and how it is shown.
#include <span>
#include <string>

#include "foundation/localization/FormatArg.h"

namespace Extensions::Localization {

class BaseStringData {
 public:
  explicit BaseStringData(std::string value) : value(std::move(value)) {}
  virtual ~BaseStringData() = default;
  BaseStringData(const BaseStringData&) = delete;
  BaseStringData& operator=(const BaseStringData&) = delete;

  const std::string& GetValue() const { return value; }
  const std::string& ToString() const { return value; }

  // The text to show with these arguments. May throw: a FormatError for a format
  // item the arguments cannot fill, and the case errors of CaseStringData.
  virtual std::string GetView(std::span<const FormatArg> args) const = 0;

 protected:
  std::string value;
};

}  // namespace Extensions::Localization
