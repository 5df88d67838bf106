#pragma once
// An integer attribute that lives for one run of the program: it starts at the value
// given at construction, reads nothing and writes nothing.
#include "analytics/attribution/IntegerAttribute.h"

namespace Quorvex::UserAttribution::Attributes {

class IntegerTemporaryAttribute : public IntegerAttribute {
 public:
  explicit IntegerTemporaryAttribute(const std::string& key, int initial = 0) : IntegerAttribute(key, initial) {}
  void Read() override {}
  void Write() override {}
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override;
};

}  // namespace Quorvex::UserAttribution::Attributes
