#pragma once
// A player attribute holding one integer.
//
// Least form: the value lives in memory for the run. Reading it from and writing it
// to the data service under "attribute_key_<key>_value" comes with the attribute
// library's storage.
#include <string>

namespace Quorvex::UserAttribution::Attributes {

class IntegerAttribute {
 public:
  explicit IntegerAttribute(std::string key) : Key(std::move(key)) {}

  // The attribute's name in lower case.
  std::string Key;
  int Value = 0;

  void SetValue(int value) { Value = value; }
  // Value += value.
  void Apply(int value) { Value += value; }
};

}  // namespace Quorvex::UserAttribution::Attributes
