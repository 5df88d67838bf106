#pragma once
// A player attribute holding one boolean.
//
// Least form: the value lives in memory for the run; its storage comes with the
// attribute library.
#include <string>

namespace Quorvex::UserAttribution::Attributes {

class BooleanAttribute {
 public:
  explicit BooleanAttribute(std::string key) : Key(std::move(key)) {}

  // The attribute's name in lower case.
  std::string Key;
  bool Value = false;

  void SetValue(bool value) { Value = value; }
};

}  // namespace Quorvex::UserAttribution::Attributes
