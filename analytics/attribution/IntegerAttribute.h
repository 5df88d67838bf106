#pragma once
// A player attribute holding one 32-bit integer (default 0).
#include "analytics/attribution/AttributeSingle.h"

namespace Quorvex::UserAttribution::Attributes {

class IntegerAttribute : public AttributeSingle<int> {
 public:
  using AttributeSingle::AttributeSingle;
  void Read() override;
  void Write() override;
  // Value += value, then written.
  void Apply(int value);
  std::unique_ptr<AttributeBase> ClampCopy(int count) const override;
};

}  // namespace Quorvex::UserAttribution::Attributes
